/*
 * Builds the controls of one tab row by row in the constructor, then moves their contents between
 * the screen and the data of an alteration. CarregarOrigem and MostrarNumeroAntigo bring controls
 * to the state of a case. LerValidacao and LerEntrada read them back, the first keeping much of
 * the input as text for checking, the second converting it for writing. Only the duty box is
 * connected here, so dtaPlantaoExit and the origin methods run when the owner of the page calls
 * them. The query behind the list of terms is received, not created, and must stay alive as long
 * as the page uses it.
 */
#include "intake/PaginaAlteracaoProcesso.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "intake/AlterarPeticaoInicial.h"
#include "intake/AlterarPeticaoRegras.h"
#include "intake/PartesPeticao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The database function decides what counts as a valid duty moment; the page reads its answer from
// the single column valida.
const QString kSqlPlantaoValido =
    QStringLiteral("select fnDataPlantaoValida(:intMunicipioComarcaId, :dtaPlantao) as valida");

// Appends an empty row to the column, which takes ownership of it, so callers can reuse one
// pointer for row after row without deleting anything.
QHBoxLayout* Linha(QVBoxLayout* coluna) {
    auto* linha = new QHBoxLayout;
    linha->setSpacing(4);
    coluna->addLayout(linha);
    return linha;
}

}  // namespace

TPaginaAlteracaoProcesso::TPaginaAlteracaoProcesso(QWidget* aba, TEventosControles& eventos,
                                                   const QString& ufPadrao, TADOQuery* termosOrigem)
    : QObject(aba), termosOrigem_(termosOrigem) {
    // Passing the tab to the layout installs it there, so the rows below are laid out in the order
    // in which they are added.
    auto* coluna = new QVBoxLayout(aba);

    QHBoxLayout* linha = Linha(coluna);
    bolPlantao = new TCheckBox(aba, QStringLiteral("bolPlantao"),
                               QStringLiteral("Petição entrou no Plantão ? "));
    lblDataPlantao = Rotulo(aba, QStringLiteral("lblDataPlantao"), QStringLiteral("Data/Hora:"));
    dtaPlantao = new TwwDBEdit(aba, QStringLiteral("dtaPlantao"));
    // The mask keeps its separators in text() even when nothing was typed, so an empty field reads
    // as "// :" and not as an empty string. Emptiness has to be tested by counting digits.
    dtaPlantao->setInputMask(QStringLiteral("99/99/9999 99:99;_"));
    dtaPlantao->setFixedWidth(130);
    lblExemploPlantao =
        Rotulo(aba, QStringLiteral("lblExemploPlantao"), QStringLiteral("(ex: 01/01/1900 12:00)"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{bolPlantao, lblDataPlantao, dtaPlantao, lblExemploPlantao})
        linha->addWidget(w);
    linha->addStretch();
    // The box starts unchecked, so its fields start hidden, the same state bolPlantaoClick gives
    // for an unchecked box.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblDataPlantao, dtaPlantao, lblExemploPlantao})
        w->hide();

    linha = Linha(coluna);
    intMunicipioTermoId = new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioTermoId"));
    // The list shows the town and its state but answers LookupValue with the town's id, which
    // LerEntrada converts to a number. Each Selected entry holds the column, its width and its
    // title, separated by tabs.
    intMunicipioTermoId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioTermoId->Selected = {QStringLiteral("strMunicipio\t40\tMunicípio"),
                                     QStringLiteral("strSigla\t4\tUF")};
    intMunicipioTermoId->setMinimumWidth(220);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Termo Processo:")));
    linha->addWidget(intMunicipioTermoId);
    lblNumeroProcessoAntigo = Rotulo(aba, QStringLiteral("lblNumeroProcessoAntigo"),
                                     QStringLiteral("Número Processo Antigo:"));
    strNumeroProcessoAntigo = new TwwDBEdit(aba, QStringLiteral("strNumeroProcessoAntigo"));
    strNumeroProcessoAntigo->setMaxLength(50);
    linha->addWidget(lblNumeroProcessoAntigo);
    linha->addWidget(strNumeroProcessoAntigo);
    linha->addStretch();

    linha = Linha(coluna);
    bolAssistenciaJudiciaria =
        new TCheckBox(aba, QStringLiteral("bolAssistenciaJudiciaria"),
                      QStringLiteral("Benefício da Assistência Judiciária (Justiça Gratuita) ?"));
    // The law cited in the label comes from the installation's configuration, so the wording can
    // differ between installations.
    const QString lei = ConfiguracaoInstalacao::Ler().LeiCustas;
    bolParteIsentaCustas = new TCheckBox(
        aba, QStringLiteral("bolParteIsentaCustas"),
        QStringLiteral("Parte Isenta de Custas de Acordo com a Lei ") + lei + QStringLiteral(" ?"));
    bolSegredoJustica = new TCheckBox(aba, QStringLiteral("bolSegredoJustica"),
                                      QStringLiteral("Segredo de Justiça ?"));
    linha->addWidget(bolAssistenciaJudiciaria);
    linha->addWidget(bolParteIsentaCustas);
    linha->addWidget(bolSegredoJustica);
    linha->addStretch();

    linha = Linha(coluna);
    bolComarcaOrigem = new TCheckBox(aba, QStringLiteral("bolComarcaOrigem"),
                                     QStringLiteral("Processo Oriundo de outra Comarca / Termo ?"));
    lblNumeroProcesso = Rotulo(aba, QStringLiteral("lblNumeroProcesso"),
                               QStringLiteral("Número Original Processo:"));
    intNumeroProcesso = new TwwDBEdit(aba, QStringLiteral("intNumeroProcesso"));
    lblComarcaOrigem = Rotulo(aba, QStringLiteral("lblComarcaOrigem"), QStringLiteral("Comarca:"));
    intMunicipioComarcaOrigemId =
        new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioComarcaOrigemId"));
    lblTermoOrigem = Rotulo(aba, QStringLiteral("lblTermoOrigem"), QStringLiteral("Termo:"));
    intMunicipioTermoOrigemId =
        new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioTermoOrigemId"));
    // Both origin lists show the same columns and answer with a town id; they differ in the rows
    // they offer, the terms coming from termosOrigem_.
    for (TwwDBLookupCombo* lista : {intMunicipioComarcaOrigemId, intMunicipioTermoOrigemId}) {
        lista->LookupField = QStringLiteral("intMunicipioId");
        lista->Selected = {QStringLiteral("strMunicipio\t40\tMunicípio"),
                           QStringLiteral("strSigla\t4\tUF")};
        lista->setMinimumWidth(180);
    }
    linha->addWidget(bolComarcaOrigem);
    // Hidden at the start like an unchecked origin box requires; MostrarOrigem later shows or
    // hides these same six widgets together.
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumeroProcesso, intNumeroProcesso,
                                                      lblComarcaOrigem, intMunicipioComarcaOrigemId,
                                                      lblTermoOrigem, intMunicipioTermoOrigemId}) {
        linha->addWidget(w);
        w->hide();
    }
    linha->addStretch();

    auto* grade = new QGridLayout;
    coluna->addLayout(grade);
    LigacoesPartesPeticao ligacoes;
    // The state is captured by copy because the constructor's parameter is a reference that may be
    // gone when the parties' controls ask for it.
    ligacoes.UFPadrao = [ufPadrao] { return ufPadrao; };
    Partes = new TPartesPeticao(aba, eventos, std::move(ligacoes));
    // Author and lawyer share the first grid row; the defendant's group spans both columns below
    // them.
    grade->addWidget(Partes->gbAutor, 0, 0);
    grade->addWidget(Partes->gbAdvogado, 0, 1);
    grade->addWidget(Partes->gbReu, 1, 0, 1, 2);

    linha = Linha(coluna);
    intQuantidadeDocumentos = new TSpinEdit(aba, QStringLiteral("intQuantidadeDocumentos"));
    intVolumes = new TSpinEdit(aba, QStringLiteral("intVolumes"));
    // The range admits negative numbers, so the edits do not refuse a -1 themselves, and the
    // readers below pass the value on unchanged.
    for (TSpinEdit* contagem : {intQuantidadeDocumentos, intVolumes})
        contagem->setRange(-999999, 999999);
    monAcao = new TwwDBEdit(aba, QStringLiteral("monAcao"));
    monAcao->setFixedWidth(120);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Qtde Documentos:")));
    linha->addWidget(intQuantidadeDocumentos);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Volumes:")));
    linha->addWidget(intVolumes);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Valor da Ação:")));
    linha->addWidget(monAcao);
    linha->addStretch();

    coluna->addWidget(Rotulo(aba, {}, QStringLiteral("Observação:")));
    strObservacao = new TwwDBRichEdit(aba, QStringLiteral("strObservacao"));
    strObservacao->setMaximumHeight(70);
    coluna->addWidget(strObservacao);

    // clicked comes from the user's action and not from setChecked, so code that sets the box must
    // also call bolPlantaoClick to bring the date fields in line.
    connect(bolPlantao, &QCheckBox::clicked, this, [this] { bolPlantaoClick(); });
}

// Every part needs its full number of digits on a 24-hour clock. "25/12/2023 14:30" gives that
// moment, while "31/02/2024 08:00" or a half-typed date gives an invalid QDateTime, which callers
// must test with isValid().
QDateTime TPaginaAlteracaoProcesso::DataHoraPlantao(const QString& texto) {
    return QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm"));
}

// Hiding the fields does not clear the typed moment: it reappears if the box is checked again, and
// LerEntrada ignores it while the box is unchecked.
void TPaginaAlteracaoProcesso::bolPlantaoClick() {
    const bool plantao = bolPlantao->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblDataPlantao, dtaPlantao, lblExemploPlantao})
        w->setVisible(plantao);
}

void TPaginaAlteracaoProcesso::dtaPlantaoExit() {
    const QString texto = dtaPlantao->text();
    // With no digit there is nothing to check, and the clerk may leave the field without a
    // message.
    if (texto.count(QRegularExpression(QStringLiteral("\\d"))) == 0) return;
    const QDateTime data = DataHoraPlantao(texto);
    // The return keeps an invalid moment from reaching the database query; the typed text stays in
    // the field for correction.
    if (!data.isValid()) {
        ShowMessage(QStringLiteral("Data invália"));
        dtaPlantao->setFocus();
        return;
    }
    Query valida(Sessao().Conexao, kSqlPlantaoValido);
    // The duty is checked against the district of the session, not against the district of origin
    // or the term chosen on the page.
    valida.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    valida.ParamByName("dtaPlantao") = data;
    valida.Open();
    if (!valida.FieldByName(u"valida").AsBoolean()) {
        ShowMessage(QStringLiteral("A data do plantão não é válida."));
        dtaPlantao->setFocus();
    }
}

// Changes visibility alone: the values stay in the hidden fields until LimparOrigem empties them.
void TPaginaAlteracaoProcesso::MostrarOrigem(bool visivel) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumeroProcesso, intNumeroProcesso,
                                                      lblComarcaOrigem, intMunicipioComarcaOrigemId,
                                                      lblTermoOrigem, intMunicipioTermoOrigemId})
        w->setVisible(visivel);
}

// The origin box and the rows of the term list are left as they are; just the number and the two
// choices are emptied.
void TPaginaAlteracaoProcesso::LimparOrigem() {
    intNumeroProcesso->clear();
    intMunicipioComarcaOrigemId->SetLookupValue({});
    intMunicipioTermoOrigemId->SetLookupValue({});
}

void TPaginaAlteracaoProcesso::AbrirTermosDaOrigem(int comarca) {
    // Closing comes first so that Open runs the query again with the new district; the combo is
    // then given the reopened query to offer its rows.
    termosOrigem_->Close();
    termosOrigem_->ParamByName("intMunicipioPrincipalId") = comarca;
    termosOrigem_->Open();
    intMunicipioTermoOrigemId->DefinirConsulta(*termosOrigem_);
}

void TPaginaAlteracaoProcesso::CarregarOrigem(bool origem, const QString& comarca,
                                              const QString& termo) {
    bolComarcaOrigem->setChecked(origem);
    MostrarOrigem(origem);
    // The terms are listed before a term is chosen below, so that SetLookupValue finds the rows of
    // the right district. Without an origin the query is opened for district 0 in place of the
    // previous case's district.
    AbrirTermosDaOrigem(origem ? comarca.toInt() : 0);
    // For a case without origin the two lists keep their earlier choice, hidden; LerEntrada does
    // not read them while the box is unchecked.
    if (!origem) return;
    intMunicipioComarcaOrigemId->SetLookupValue(comarca);
    intMunicipioTermoOrigemId->SetLookupValue(termo);
}

void TPaginaAlteracaoProcesso::MostrarNumeroAntigo(bool excepcional) {
    lblNumeroProcessoAntigo->setVisible(excepcional);
    strNumeroProcessoAntigo->setVisible(excepcional);
    // The edit is disabled as well as hidden, so it takes no input for an ordinary case.
    strNumeroProcessoAntigo->setEnabled(excepcional);
}

// The counts go out both as text and as number, because an emptied edit and a typed 0 can be told
// apart by the text alone. The action value is handed over unconverted.
void TPaginaAlteracaoProcesso::LerValidacao(DadosValidacaoAlteracao& d) const {
    d.ParteAtiva = Partes->strParteAtiva->text();
    d.PartePassiva = Partes->strPartePassiva->text();
    d.QuantidadeDocumentos = intQuantidadeDocumentos->text();
    d.ValorQuantidadeDocumentos = intQuantidadeDocumentos->value();
    d.Volumes = intVolumes->text();
    d.ValorVolumes = intVolumes->value();
    d.ValorAcao = monAcao->text();
    d.Plantao = bolPlantao->isChecked();
    // A mask without digits is passed as an empty string; otherwise its bare separators would look
    // like a typed date.
    d.DataPlantao = dtaPlantao->text().count(QRegularExpression(QStringLiteral("\\d"))) == 0
                        ? QString()
                        : dtaPlantao->text();
}

void TPaginaAlteracaoProcesso::LerEntrada(EntradaAlteracaoPeticao& e) const {
    // toInt gives 0 for empty or non-numeric text, so an id that was not chosen is written as 0,
    // while " 42 " gives 42.
    const auto inteiro = [](const QString& texto) { return texto.trimmed().toInt(); };
    e.NumeroProcessoAntigo = strNumeroProcessoAntigo->text();
    e.NumeroProcessoComarca = intNumeroProcesso->text().trimmed();
    e.ParteAtiva = Partes->strParteAtiva->text();
    e.AdvogadoParteAtiva = Partes->strAdvogadoParteAtiva->text();
    e.PartePassiva = Partes->strPartePassiva->text();
    e.QuantidadeDocumentos = intQuantidadeDocumentos->value();
    e.Volumes = intVolumes->value();
    e.Plantao = bolPlantao->isChecked();
    // The box rules over the field: with it unchecked the moment is null even if a date is still
    // typed in the hidden edit. With it checked, an unreadable text gives an invalid QDateTime.
    e.DataPlantao = e.Plantao ? DataHoraPlantao(dtaPlantao->text()) : QDateTime();
    e.AssistenciaJudiciaria = bolAssistenciaJudiciaria->isChecked();
    e.ParteIsentaCustas = bolParteIsentaCustas->isChecked();
    e.SegredoJustica = bolSegredoJustica->isChecked();
    e.ReuPreso = Partes->bolReuPreso->isChecked();
    e.ComarcaOrigem = bolComarcaOrigem->isChecked();
    e.ValorAcao = ValorDigitado(monAcao->text());
    // With the box unchecked these two members keep whatever value e had when it came in.
    if (e.ComarcaOrigem) {
        e.MunicipioComarcaOrigemId = inteiro(intMunicipioComarcaOrigemId->LookupValue());
        e.MunicipioTermoOrigemId = inteiro(intMunicipioTermoOrigemId->LookupValue());
    }
    e.MunicipioTermoId = inteiro(intMunicipioTermoId->LookupValue());
    e.ParteAutorId = inteiro(Partes->intParteAutorId->text());
    e.AdvogadoAutorId = inteiro(Partes->intAdvogadoAutorId->text());
    e.ParteReuId = inteiro(Partes->intParteReuId->text());
    // Plain text is taken, so formatting in the rich edit is dropped.
    e.Observacao = strObservacao->toPlainText();
}
