#pragma once

// The certificate form reaches the document form's certificate mode and the
// print preview, which sit in the movements layer, through its hooks.
void InstalarCertidoes();
