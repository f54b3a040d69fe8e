#include "costs/AberturasCustas.h"

#include "costs/FormRegistroBoleto.h"
#include "framework/AbridoresMenu.h"

void RegistrarAberturasCustas(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("TFormRegistroBoleto"), AbrirCriado<TFormRegistroBoleto>());
}
