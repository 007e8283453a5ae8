#pragma once

namespace Scripts {

// Makes the ball run's configs, installers and views, with the ring score and announcements, known
// to data.
void RegisterBallRunTypes();

}  // namespace Scripts
