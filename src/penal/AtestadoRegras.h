#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/Recusa.h"
#include "penal/AtestadoVEC.h"

// The texts a new certificate of sentence to be served starts from.
namespace atestado_vec {

// The sentence as the certificate writes it: "2 anos, 3 meses e 10 dias.",
// "1 ano e 1 mes.", "4 meses", "12 dias."; empty for no sentence.
QString TextoPena(int anos, int meses, int dias);

// The month's name as the place-and-date line writes it ("Março"); empty
// outside 1 to 12.
QString NomeDoMes(int mes);

// The placeholders of the default texts filled: "xCOMARCAx" the district's
// name, "xDIAx" the day without a leading zero, "xMESx" the month's name,
// "xANOx" the four-digit year.
QString PreencherTexto(QString texto, const QString& comarca, const QDate& hoje);

// A certificate is written only for one of the convict's running cases:
// "Selecione o processo VEC." on the case chooser otherwise.
std::optional<Recusa> RecusaAtestado(bool processoEscolhido);

// A date typed into a certificate or into a row of its imprisonments or
// remissions: "dd/mm/yyyy" or nothing; "Data inválida." on its control
// otherwise.
std::optional<Recusa> RecusaDataDigitada(const QString& controle, const QString& texto);

// The convict as the central shows it, each value as its page's text: the
// dates "dd/mm/yyyy" (empty when the convict has none), the sentence's
// years, months and days and the days served and left as numbers; the three
// codes raw.
struct ApenadoDoAtestado {
    QString Nome, LocalCumprimento, Vulgo, Pai, Mae, Nascimento;
    QString Sexo, Escolaridade, EstadoCivil;
    QString Endereco, Profissao, RG, CPF, Regime;
    QString InicioPena, InicioCalculo, TerminoPena;
    QString Anos, Meses, Dias;
    QString DiasCumpridos, DiasQueFaltam;
};

// The installation's texts a new certificate starts from.
struct TextosPadraoAtestado {
    QString Atestado, Assinatura, LocalData, Endereco;
};

// A new certificate of the convict made today in the district: the
// convict's data and sentence, the sentence as text (empty when a count is
// not a number), the served and remaining days ("400 dias."), a date the
// convict lacks left empty, and the default texts with their placeholders
// filled. The case and the lawyers are chosen in the form.
DadosAtestado AtestadoDoApenado(const ApenadoDoAtestado& apenado,
                                const TextosPadraoAtestado& textos, const QString& comarca,
                                const QDate& hoje);

}  // namespace atestado_vec
