#pragma once

namespace Scripts {

// Makes the ball run's configs, installers and views known to data.
void RegisterBallRunTypes();

}  // namespace Scripts
