/*
 * Builds the general information page of a petition, checks what was typed on it and copies it
 * into the distribution's input. The constructor lays the controls out row by row from top to
 * bottom and leaves the case of origin and the parties to two helper objects, which register their
 * own events in the same table. ValidarInformacoesGerais is the check to make before LerEntrada,
 * which converts the texts but shows no message itself. PreencherTermos fills the term list
 * separately, because it depends on the session's district and on the reference cache.
 */
#include "intake/PaginaPeticaoGeral.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/AbaPeticao.h"
#include "intake/AlterarPeticaoRegras.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/PainelOrigemPeticao.h"
#include "intake/ValoresPeticao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"

namespace {

// The lawyer of a bar number and state.
const QString kSqlAdvogadoPorOab = QStringLiteral(
    "select * from tblAdvogado  where stroab like :stroab escape ''   and  intufoabid = :intUFId ");

// The row is created without a parent; addLayout hands it to the column, which then owns it. The
// order of calls is therefore the order of rows on the page.
QHBoxLayout* Linha(QVBoxLayout* coluna) {
    auto* linha = new QHBoxLayout;
    linha->setSpacing(4);
    coluna->addLayout(linha);
    return linha;
}

QPushButton* BotaoAvancar(QWidget* pai, const QString& nome) {
    auto* botao = new QPushButton(QStringLiteral("Avançar (F9)"), pai);
    botao->setObjectName(nome);
    botao->setCursor(Qt::PointingHandCursor);
    return botao;
}

}  // namespace

// The page is a child of the tab and is destroyed with it. The tab must come without a layout,
// since the column below installs itself as its only one.
TPaginaPeticaoGeral::TPaginaPeticaoGeral(QWidget* aba, TEventosControles& eventos,
                                         LigacoesPartesPeticao partes)
    : QObject(aba) {
    auto* coluna = new QVBoxLayout(aba);

    QHBoxLayout* linha = Linha(coluna);
    bolPlantao = new TCheckBox(aba, QStringLiteral("bolPlantao"),
                               QStringLiteral("Petição entrou no Plantão ? "));
    lblDataPlantao = Rotulo(aba, QStringLiteral("lblDataPlantao"), QStringLiteral("Data/Hora:"));
    // The validator set below checks the shape and not the date: each part may be short or absent,
    // so "01/0" is accepted halfway through typing, and so is "99/99/9999". Letters and a sixth
    // digit group are refused as they are typed.
    dtaPlantao = new TwwDBEdit(aba, QStringLiteral("dtaPlantao"));
    // The picture ##/##/#### ##:## as the text is typed.
    dtaPlantao->setValidator(new QRegularExpressionValidator(
        QRegularExpression(
            QStringLiteral(R"(\d{0,2}(/\d{0,2}(/\d{0,4}( \d{0,2}(:\d{0,2})?)?)?)?)")),
        dtaPlantao));
    dtaPlantao->setMaximumWidth(130);
    lblExemploPlantao =
        Rotulo(aba, QStringLiteral("lblExemploPlantao"), QStringLiteral("(ex: 01/01/1900 12:00)"));
    // The box starts unchecked and toggled fires only on a change, so the first hiding is done by
    // hand. The casts give the braced list one common pointer type, without which it would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(lblDataPlantao), static_cast<QWidget*>(dtaPlantao),
                       static_cast<QWidget*>(lblExemploPlantao)})
        w->hide();
    linha->addWidget(bolPlantao);
    linha->addWidget(lblDataPlantao);
    linha->addWidget(dtaPlantao);
    linha->addWidget(lblExemploPlantao);
    linha->addStretch(1);

    linha = Linha(coluna);
    bolAssistenciaJudiciaria =
        new TCheckBox(aba, QStringLiteral("bolAssistenciaJudiciaria"),
                      QStringLiteral("Benefício da Assistência Judiciária (Justiça Gratuita) ?"));
    // The law's name comes from the installation's settings. With "X" the caption ends in "Lei X
    // ?"; with none it ends in "Lei ?", without a double space.
    const QString lei = ConfiguracaoInstalacao::Ler().LeiCustas;
    bolParteIsentaCustas = new TCheckBox(
        aba, QStringLiteral("bolParteIsentaCustas"),
        QStringLiteral("Parte Isenta de Custas de Acordo com a Lei") +
            (lei.isEmpty() ? QString() : QStringLiteral(" ") + lei) + QStringLiteral(" ?"));
    bolSegredoJustica = new TCheckBox(aba, QStringLiteral("bolSegredoJustica"),
                                      QStringLiteral("Segredo de Justiça ?"));
    linha->addWidget(bolAssistenciaJudiciaria);
    linha->addWidget(bolParteIsentaCustas);
    linha->addWidget(bolSegredoJustica);
    linha->addStretch(1);

    linha = Linha(coluna);
    IntMunicipioTermoId = new TwwDBLookupCombo(aba, QStringLiteral("IntMunicipioTermoId"));
    // The lookup value is the municipality's id, while the list shows the columns in Selected,
    // each written as field, width and heading separated by tabs.
    IntMunicipioTermoId->LookupField = QStringLiteral("intMunicipioId");
    IntMunicipioTermoId->Selected = {QStringLiteral("strMunicipio\t40\tMunicípio"),
                                     QStringLiteral("strSigla\t2\tUF")};
    IntMunicipioTermoId->setMinimumWidth(250);
    bolComarcaOrigem = new TCheckBox(aba, QStringLiteral("bolComarcaOrigem"),
                                     QStringLiteral("Processo Oriundo de outra Comarca / Termo ?"));
    linha->addWidget(
        Rotulo(aba, QStringLiteral("lblTermoProcesso"), QStringLiteral("Termo Processo:")));
    linha->addWidget(IntMunicipioTermoId);
    linha->addSpacing(12);
    linha->addWidget(bolComarcaOrigem);
    linha->addStretch(1);

    Origem = new TPainelOrigemPeticao(aba, coluna, eventos);

    auto* grade = new QGridLayout;
    coluna->addLayout(grade);
    // The connections are moved, so `partes` must not be used after this line. Author and lawyer
    // share the first grid row and the defendant spans both columns of the second.
    Partes = new TPartesPeticao(aba, eventos, std::move(partes));
    grade->addWidget(Partes->gbAutor, 0, 0);
    grade->addWidget(Partes->gbAdvogado, 0, 1);
    grade->addWidget(Partes->gbReu, 1, 0, 1, 2);

    linha = Linha(coluna);
    intQuantidadeDocumentos = new TSpinEdit(aba, QStringLiteral("intQuantidadeDocumentos"));
    intQuantidadeDocumentos->setRange(0, 10000);
    intVolumes = new TSpinEdit(aba, QStringLiteral("intVolumes"));
    intVolumes->setRange(0, 10000);
    monValorAcao = new TwwDBEdit(aba, QStringLiteral("monValorAcao"));
    monValorAcao->setMaximumWidth(140);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Qtde Documentos:")));
    linha->addWidget(intQuantidadeDocumentos);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Volumes:")));
    linha->addWidget(intVolumes);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Valor da Ação:")));
    linha->addWidget(monValorAcao);
    linha->addStretch(1);

    coluna->addWidget(Rotulo(aba, {}, QStringLiteral("Observação:")));
    strObservacao = new TwwDBRichEdit(aba, QStringLiteral("strObservacao"));
    // Pasted text loses its formatting, which matches LerEntrada, as it takes only the plain text.
    strObservacao->setAcceptRichText(false);
    strObservacao->setMaximumHeight(70);
    // At most 500 characters, as the case keeps them.
    connect(strObservacao, &QTextEdit::textChanged, strObservacao, [this] {
        const QString texto = strObservacao->toPlainText();
        if (texto.size() <= 500) return;
        // Blocks the edit's signals while its text is replaced, so the cut doesn't run this
        // handler again. Pasting 520 characters keeps the first 500.
        const QSignalBlocker bloqueio(strObservacao);
        strObservacao->setPlainText(texto.left(500));
        // Replacing the whole text puts the cursor at the start; without this, further typing
        // would land before the existing text.
        strObservacao->moveCursor(QTextCursor::End);
    });
    coluna->addWidget(strObservacao);

    linha = Linha(coluna);
    linha->addStretch(1);
    SBProcesso = BotaoAvancar(aba, QStringLiteral("SBProcesso"));
    linha->addWidget(SBProcesso);
    coluna->addStretch(1);

    connect(bolPlantao, &QCheckBox::toggled, this, [this] { bolPlantaoClick(); });
    // The event table is given the control's object name, so the control must already be named
    // when it is registered.
    eventos.Registrar({monValorAcao->objectName(), QuandoControle::Entrar,
                       SelecionarValorAoEntrarNaPeticao(monValorAcao)});
    eventos.Registrar({monValorAcao->objectName(), QuandoControle::Sair,
                       AdiadoNaPeticao(this, [this] { monValorAcaoExit(); })});
}

// The checks run in a fixed order (lawyer, duty date, quantities, value) and stop at the first
// failure, so the user sees one message at a time. Apart from the focus and the message, the one
// side effect is that SqlOAB may be left open with the lawyer's row.
bool TPaginaPeticaoGeral::ValidarInformacoesGerais() {
    if (!Partes->bolAdvogadoNaoCadastrado->isChecked()) {
        // An active query means the lawyer was already looked up, and its result is reused. Only a
        // closed one needs a bar number, and the search is then made here with that number and
        // state.
        if (!Partes->SqlOAB->Active()) {
            if (Partes->strOab->text().trimmed().isEmpty()) {
                ShowMessage(
                    QStringLiteral("Por favor, digite uma OAB válida ou indique que o Advogado não "
                                   "está cadastrado e digite o "
                                   "nome do Advogado."));
                Partes->bolAdvogadoNaoCadastrado->setFocus();
                return false;
            }
            Partes->SqlOAB->setSql(kSqlAdvogadoPorOab);
            Partes->SqlOAB->ParamByName("stroab") = Partes->strOab->text();
            Partes->SqlOAB->ParamByName("intUFId") = Partes->intUFId->LookupValue().toInt();
            Partes->SqlOAB->Open();
        }
        // The row test comes first, so the name is read only when there is a row. A lawyer found
        // with a blank name counts as not found.
        const bool semAdvogado = Partes->SqlOAB->IsEmpty() ||
                                 Partes->SqlOAB->FieldByName("stradvogado").AsString().isEmpty();
        if (semAdvogado) {
            ShowMessage(QStringLiteral(
                "Por favor, digite uma OAB válida ou indique que o Advogado não está "
                "cadastrado, se for o caso."));
            Partes->bolAdvogadoNaoCadastrado->setFocus();
            return false;
        }
    }
    // Only an empty text is refused here, and only for a duty petition; LerEntrada does the
    // conversion to a date and time.
    if (bolPlantao->isChecked() && dtaPlantao->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Data de Plantão Inválida"));
        dtaPlantao->setFocus();
        return false;
    }
    if (intQuantidadeDocumentos->value() < 0 || intVolumes->value() < 0) {
        ShowMessage(QStringLiteral(
            "Informações sobre Quantidades de Documentos e de Volumes estão inválidas"));
        intQuantidadeDocumentos->setFocus();
        return false;
    }
    // No value means the text could not be read as an amount. Zero is accepted; anything below it
    // is refused.
    const std::optional<double> valor = ValorDigitado(monValorAcao->text());
    if (!valor || *valor < 0) {
        ShowMessage(QStringLiteral("Informações sobre o valor da ação estão inválidas"));
        monValorAcao->setFocus();
        return false;
    }
    return true;
}

// The conversion helpers take the field's name along with its text. The struct is filled in place,
// and Origem adds the case of origin to the same one, so the caller passes a single object
// through.
void TPaginaPeticaoGeral::LerEntrada(EntradaDistribuicao& e) const {
    using namespace ValoresPeticao;
    e.ParteAtiva = Partes->strParteAtiva->text();
    e.AdvogadoParteAtiva = Partes->strAdvogadoParteAtiva->text();
    e.PartePassiva = Partes->strPartePassiva->text();
    e.Observacao = strObservacao->toPlainText();
    e.QuantidadeDocumentos = intQuantidadeDocumentos->value();
    e.Volumes = intVolumes->value();
    e.ValorAcao = Valor(QStringLiteral("ValorAcao"), monValorAcao->text());
    e.Plantao = bolPlantao->isChecked();
    e.DataPlantao = DataHora(QStringLiteral("DataPlantao"), dtaPlantao->text());
    e.AssistenciaJudiciaria = bolAssistenciaJudiciaria->isChecked();
    e.ParteIsentaCustas = bolParteIsentaCustas->isChecked();
    e.SegredoJustica = bolSegredoJustica->isChecked();
    e.ComarcaOrigem = bolComarcaOrigem->isChecked();
    Origem->LerEntrada(e);
    e.ReuPreso = Partes->bolReuPreso->isChecked();
    // The party and lawyer ids go through IdOpcional, unlike the term's id, because a name may be
    // typed without a registered person behind it.
    e.intParteAutorId =
        IdOpcional(QStringLiteral("intParteAutorId"), Partes->intParteAutorId->text());
    e.intAdvogadoAutorId =
        IdOpcional(QStringLiteral("intAdvogadoAutorId"), Partes->intAdvogadoAutorId->text());
    e.intParteReuId = IdOpcional(QStringLiteral("intParteReuId"), Partes->intParteReuId->text());
    e.intMunicipioTermoId =
        Inteiro(QStringLiteral("intMunicipioTermoId"), IntMunicipioTermoId->LookupValue());
}

// Without the cache the list is left untouched. In a court of type 2 or 3 the session's own id is
// replaced by its principal municipality: with ComarcaId 10 and MunicipioPrincipalId 7 the filter
// reads "intMunicipioPrincipalId = 7 AND intTipoComarcaId = 1"; in other courts it would carry 10.
void TPaginaPeticaoGeral::PreencherTermos() {
    TdmXML* cache = dmXML();
    if (!cache) return;
    const TSessao& sessao = Sessao();
    const int municipio = (sessao.ComarcaTipo2 || sessao.ComarcaTipo3) ? sessao.MunicipioPrincipalId
                                                                       : sessao.ComarcaId;
    cache->FiltrarLookup(IntMunicipioTermoId, cache->cdsXMLTermoOrigem,
                         QStringLiteral(" intMunicipioPrincipalId = ") +
                             QString::number(municipio) +
                             QStringLiteral(" AND intTipoComarcaId = 1"));
}

// Only visibility changes. A date already typed is kept when the box is unchecked, and reappears
// if it is checked again.
void TPaginaPeticaoGeral::bolPlantaoClick() {
    const bool plantao = bolPlantao->isChecked();
    lblDataPlantao->setVisible(plantao);
    dtaPlantao->setVisible(plantao);
    lblExemploPlantao->setVisible(plantao);
}

// Runs on leaving the field, so the amount is rewritten once typing is over and not while digits
// are still being entered.
void TPaginaPeticaoGeral::monValorAcaoExit() {
    ReescreverValorNaPeticao(monValorAcao);
}
