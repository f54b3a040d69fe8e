#pragma once

// Makes the distribution-management dialogs reachable from the intake
// forms below this layer. Called once at start-up.
void InstalarAberturasDistribuicao();
