/*
 * Builds two pages for changing a petition, one for a letter from another district and one for a
 * police inquiry, and reads them back. Each page is read twice by different methods: LerValidacao
 * gives the rules what they need to judge, mostly raw texts and yes/no answers, and LerEntrada
 * gives the values to be saved. Neither reading changes the controls. The exit checks are separate
 * and give the user an immediate message while the fields are being filled in.
 */
#include "intake/PaginasAlteracaoCartaInquerito.h"

#include <QGridLayout>
#include <QLineEdit>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "intake/AlterarPeticaoInicial.h"
#include "intake/AlterarPeticaoRegras.h"
#include "platform/Mensagens.h"

namespace {

// The text decides whether there is a date: a blank picker gives a null QDate, for which isValid
// is false. Otherwise the time is dropped and only the day is kept.
QDate DataDe(const TwwDBDateTimePicker* campo) {
    return campo->text().trimmed().isEmpty() ? QDate() : campo->Date().date();
}

// An empty or non-numeric text gives 0, so a lookup with nothing chosen is passed on as id 0; " 15
// " gives 15.
int Inteiro(const QString& texto) {
    return texto.trimmed().toInt();
}

}  // namespace

TPaginaAlteracaoCarta::TPaginaAlteracaoCarta(QWidget* aba) : QObject(aba) {
    auto* grade = new QGridLayout(aba);
    strNumeroCartaPrecatoria = new TwwDBEdit(aba, QStringLiteral("strNumeroCartaPrecatoria"));
    dtaExpedicao = new TwwDBDateTimePicker(aba, QStringLiteral("dtaExpedicao"));
    intMunicipioCartaPrecatoriaId =
        new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioCartaPrecatoriaId"));
    intMunicipioCartaPrecatoriaId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioCartaPrecatoriaId->Selected = {QStringLiteral("strMunicipio\t40\tMunicípio"),
                                               QStringLiteral("strSigla\t4\tUF")};
    strDeprecante = new TwwDBEdit(aba, QStringLiteral("strDeprecante"));
    strPrazoCumprimento = new TwwDBEdit(aba, QStringLiteral("strPrazoCumprimento"));
    LinhaRotulada(grade, 0, 0, Rotulo(aba, {}, QStringLiteral("Número:")),
                  strNumeroCartaPrecatoria);
    LinhaRotulada(grade, 1, 0, Rotulo(aba, {}, QStringLiteral("Data de Expedição:")), dtaExpedicao);
    LinhaRotulada(grade, 2, 0, Rotulo(aba, {}, QStringLiteral("Comarca de Origem:")),
                  intMunicipioCartaPrecatoriaId);
    LinhaRotulada(grade, 3, 0, Rotulo(aba, {}, QStringLiteral("Juiz da Comarca:")), strDeprecante);
    LinhaRotulada(grade, 4, 0, Rotulo(aba, {}, QStringLiteral("Prazo para Cumprimento:")),
                  strPrazoCumprimento);
    // The empty row and column after the fields take up the spare room, which keeps the five rows
    // together at the top left.
    grade->setRowStretch(5, 1);
    grade->setColumnStretch(2, 1);
}

// One handler serves several text fields, so the field comes as an argument. Anything that is not
// a line edit, null included, is ignored by the cast; blanks alone count as empty.
void TPaginaAlteracaoCarta::CampoObrigatorioExit(QWidget* campo) {
    auto* edicao = qobject_cast<QLineEdit*>(campo);
    if (!edicao || !edicao->text().trimmed().isEmpty()) return;
    ShowMessage(QStringLiteral("O campo é obrigatório."));
    campo->setFocus();
}

// The list needs its own check because the test is on the chosen key and not on the visible text.
void TPaginaAlteracaoCarta::intMunicipioCartaPrecatoriaIdExit() {
    if (!intMunicipioCartaPrecatoriaId->LookupValue().isEmpty()) return;
    ShowMessage(QStringLiteral("Deve ser selecionado uma comarca de origem."));
    intMunicipioCartaPrecatoriaId->setFocus();
}

// Texts go untrimmed, so the rules that receive them have to deal with blanks. The date and the
// district of origin are reduced to whether they are filled in.
void TPaginaAlteracaoCarta::LerValidacao(DadosValidacaoAlteracao& d) const {
    d.NumeroCartaPrecatoria = strNumeroCartaPrecatoria->text();
    d.ExpedicaoValida = DataDe(dtaExpedicao).isValid();
    d.ComarcaCartaEscolhida = !intMunicipioCartaPrecatoriaId->LookupValue().isEmpty();
    d.Deprecante = strDeprecante->text();
    d.PrazoCumprimento = strPrazoCumprimento->text();
}

// Here the texts are trimmed, and a missing date travels as a null QDate.
void TPaginaAlteracaoCarta::LerEntrada(EntradaAlteracaoPeticao& e) const {
    e.NumeroCartaPrecatoria = strNumeroCartaPrecatoria->text().trimmed();
    e.Expedicao = DataDe(dtaExpedicao);
    e.MunicipioCartaPrecatoriaId = Inteiro(intMunicipioCartaPrecatoriaId->LookupValue());
    e.Deprecante = strDeprecante->text().trimmed();
    e.PrazoCumprimento = strPrazoCumprimento->text().trimmed();
}

TPaginaAlteracaoInquerito::TPaginaAlteracaoInquerito(QWidget* aba) : QObject(aba) {
    auto* grade = new QGridLayout(aba);
    intDistritoPolicialId = new TwwDBLookupCombo(aba, QStringLiteral("intDistritoPolicialId"));
    intDistritoPolicialId->LookupField = QStringLiteral("intDistritoPolicialId");
    intDistritoPolicialId->Selected = {QStringLiteral("strDistritoPolicial\t40\tDistrito")};
    dtaInquerito = new TwwDBDateTimePicker(aba, QStringLiteral("dtaInquerito"));
    strNumeroInquerito = new TwwDBEdit(aba, QStringLiteral("strNumeroInquerito"));
    dtaFato = new TwwDBDateTimePicker(aba, QStringLiteral("dtaFato"));
    strOrigem = new TwwDBEdit(aba, QStringLiteral("strOrigem"));
    LinhaRotulada(grade, 0, 0, Rotulo(aba, {}, QStringLiteral("Distrito Policial:")),
                  intDistritoPolicialId);
    LinhaRotulada(grade, 1, 0, Rotulo(aba, {}, QStringLiteral("Data do Inquérito:")), dtaInquerito);
    LinhaRotulada(grade, 2, 0, Rotulo(aba, {}, QStringLiteral("Número do Inquérito:")),
                  strNumeroInquerito);
    LinhaRotulada(grade, 3, 0, Rotulo(aba, {}, QStringLiteral("Data do Fato:")), dtaFato);
    LinhaRotulada(grade, 4, 0, Rotulo(aba, {}, QStringLiteral("Origem:")), strOrigem);
    grade->setRowStretch(5, 1);
    grade->setColumnStretch(2, 1);
}

// The number is checked before the district, and the first one missing gets the message and the
// focus. The dates are not looked at here; the inquiry's date is judged through LerValidacao.
bool TPaginaAlteracaoInquerito::PodeSair() {
    if (strNumeroInquerito->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("O campo NÚMERO DO INQUÉRITO é obrigatório."));
        strNumeroInquerito->setFocus();
        return false;
    }
    if (intDistritoPolicialId->LookupValue().isEmpty()) {
        ShowMessage(QStringLiteral("Deve ser selecionado o distrito policial."));
        intDistritoPolicialId->setFocus();
        return false;
    }
    return true;
}

// The date of the fact and the origin are not among the values handed to the rules, so leaving
// them blank is not reported from here.
void TPaginaAlteracaoInquerito::LerValidacao(DadosValidacaoAlteracao& d) const {
    d.DistritoEscolhido = !intDistritoPolicialId->LookupValue().isEmpty();
    d.DataInqueritoValida = DataDe(dtaInquerito).isValid();
    d.NumeroInquerito = strNumeroInquerito->text();
}

void TPaginaAlteracaoInquerito::LerEntrada(EntradaAlteracaoPeticao& e) const {
    e.NumeroInquerito = strNumeroInquerito->text().trimmed();
    e.DataInquerito = DataDe(dtaInquerito);
    e.DataFato = DataDe(dtaFato);
    e.Origem = strOrigem->text();
    e.DistritoPolicialId = Inteiro(intDistritoPolicialId->LookupValue());
}

// The query stays the caller's and must have a parameter named intMunicipioComarcaId. It is closed
// first so that reopening runs it again for the session's current district, and the list receives
// it only once it is open.
void TPaginaAlteracaoInquerito::OferecerDistritos(TADOQuery& distritos) {
    distritos.Close();
    distritos.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    distritos.Open();
    intDistritoPolicialId->DefinirConsulta(distritos);
}
