#include "penal/AberturasPenal.h"

#include "framework/AbridoresMenu.h"
#include "penal/FormCalculadoraExecucaoPenal.h"

void RegistrarAberturasPenal(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("TFormCalculadoraExecucaoPenal"),
                AbrirCriado<TFormCalculadoraExecucaoPenal>());
}
