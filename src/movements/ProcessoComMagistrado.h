#pragma once

// Whether the magistrate's session (profile 1) works the case from the
// judge's office: the case is with the judge (its open conclusion received
// by the judge's office and not yet acted on by the magistrate, and the case
// not sent anywhere since), whatever sector it lies in. Such a case opens
// the magistrate's movements and the judgment as if it lay in his sector;
// every other session keeps the rule of the case's sector. The database
// holds the rule (fnProcessoComMagistrado) and applies it again when the
// movement or the judgment is recorded. False for any other session and
// when the question cannot be asked.
bool ProcessoComMagistrado(int processoId);
