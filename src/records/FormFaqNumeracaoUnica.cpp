/*
 * Builds a fixed window of questions and answers and plugs it into the two places that offer it.
 * The texts sit in a constant table that TextoFaq turns into one HTML string, which the
 * constructor hands to the text browser. A function registered with Qt installs the opener at
 * application start, so the number entries can call it through their function members without
 * including this form. Adding a question means adding a table entry; numbering and markup follow
 * from the loop.
 */
#include "records/FormFaqNumeracaoUnica.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "framework/EntradaNumeroProcesso.h"
#include "records/FormEscolherProcessoNovo2.h"

namespace {

// Both members point to string literals that live as long as the program, so nothing has to be
// freed. TextoFaq decodes them as UTF-8, which the accented letters depend on.
struct Pergunta {
    const char* pergunta;
    const char* resposta;
};

// The order here is the order on screen, and the number of a question is its position. Entries are
// plain text: markup written into them would be escaped and shown literally.
const Pergunta kPerguntas[] = {
    {"Por que a numeração é chamada de única?",
     "Porque o número recebido pelo processo quando é ajuizado o acompanha durante toda a sua "
     "existência, em qualquer instância, grau de jurisdição ou órgão do Poder Judiciário por onde "
     "tramite. O número não é trocado quando o processo é remetido a outro juízo ou sobe em "
     "recurso."},
    {"O que significam os grupos do número NNNNNNN-DD.AAAA.J.TR.OOOO?",
     "NNNNNNN é o número sequencial do processo na unidade de origem, reiniciado a cada ano; DD é "
     "o dígito verificador, calculado sobre todo o número (módulo 97); AAAA é o ano do ajuizamento; "
     "J identifica o segmento do Poder Judiciário (8 para a Justiça dos Estados e do Distrito "
     "Federal); TR identifica o tribunal; OOOO identifica a unidade de origem do processo."},
    {"O que o campo OOOO designa na Justiça Estadual?",
     "Designa o foro de tramitação do processo, isto é, a comarca ou o foro em que a ação foi "
     "ajuizada, conforme a tabela de unidades de origem mantida pelo tribunal."},
    {"Cada prédio do fórum tem um código de origem próprio?",
     "Não necessariamente. O código identifica o foro, não o edifício: varas de uma mesma comarca "
     "instaladas em prédios diferentes usam o código do seu foro. Apenas os foros distintos (por "
     "exemplo, foros regionais ou distritais) recebem códigos próprios."},
    {"Como conferir se um número está correto?",
     "Pelo dígito verificador DD: recalculado sobre os demais grupos, ele deve resultar no mesmo "
     "valor. Um número digitado com erro em qualquer posição é, em regra, recusado pela pesquisa."},
    {"Os processos incidentais recebem número próprio?",
     "Sim, quando autuados em apartado recebem numeração própria, ficando vinculados ao processo "
     "principal. Os incidentes que correm nos próprios autos não recebem novo número."},
    {"Quem numera o agravo de instrumento?",
     "O tribunal ao qual o agravo é dirigido, pois ele é interposto diretamente no tribunal. O "
     "agravo recebe número próprio, com o código de origem do próprio tribunal."},
    {"E a apelação e os demais recursos?",
     "Os recursos que sobem nos próprios autos, como a apelação, mantêm o número do processo de "
     "origem. Não se atribui novo número ao processo que chega ao tribunal dessa forma."},
    {"Quais processos o tribunal numera ele mesmo?",
     "Os de sua competência originária, ajuizados diretamente no tribunal (como mandados de "
     "segurança e ações originárias), e os recursos interpostos diretamente nele, como o agravo de "
     "instrumento. Nesses casos o campo OOOO é 0000."},
    {"Como localizar um processo que só conheço pelo número anterior?",
     "Use a pesquisa pela numeração anterior (F2) e digite o número antigo do processo; a pesquisa "
     "pela numeração única volta com F3. O leitor de código de barras pode ser usado no primeiro "
     "campo: os 20 dígitos lidos são distribuídos pelos seis grupos do número."},
};

}  // namespace

// CustomizeWindowHint switches off the default title-bar buttons, so the title and the close
// button have to be asked for by name.
TFormFaqNumeracaoUnica::TFormFaqNumeracaoUnica(QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormFaqNumeracaoUnica"));
    setWindowTitle(QStringLiteral("FAQ - Numeração Única"));

    lblTitulo = new QLabel(QStringLiteral("Dúvidas Frequentes - Numeração Única"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = lblTitulo->font();
    fonte.setBold(true);
    fonte.setPointSize(12);
    lblTitulo->setFont(fonte);
    lblTitulo->setStyleSheet(QStringLiteral("color: maroon"));

    txtFaq = new QTextBrowser(this);
    txtFaq->setObjectName(QStringLiteral("txtFaq"));
    txtFaq->setReadOnly(true);
    txtFaq->setHtml(TextoFaq());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    // The stretch factor gives the text the height that the title leaves over.
    layout->addWidget(txtFaq, 1);

    // The size has to be set before the move, since the centring uses rect(). On an available area
    // of 1920 by 1040 at the origin, its centre (959, 519) less the window's own centre (263, 306)
    // places the top left corner at (696, 213). Without a primary screen the window is not moved.
    setFixedSize(527, 613);
    // Centred on the desktop, whoever opens it.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

QString TFormFaqNumeracaoUnica::TextoFaq() {
    QString html;
    int numero = 0;
    for (const Pergunta& item : kPerguntas) {
        // The number fills %1 first. Question and answer then go in through a single arg call,
        // which replaces %2 and %3 in one pass, so a percent sign followed by a digit inside a
        // question would not be taken for a placeholder. Both texts are escaped because the result
        // is read as HTML.
        html += QStringLiteral("<p><b>%1. %2</b><br>%3</p>")
                    .arg(++numero)
                    .arg(QString::fromUtf8(item.pergunta).toHtmlEscaped(),
                         QString::fromUtf8(item.resposta).toHtmlEscaped());
    }
    return html;
}

// Every number entry that offers the questions opens this window.
static void InstalarFaqNumeracaoUnica() {
    // The dialog lives on the stack and exec() blocks until it is closed, so it is destroyed
    // before the opener returns to its caller.
    TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica = [](QWidget* dono) {
        TFormFaqNumeracaoUnica faq(dono);
        faq.exec();
    };
    // Reads the member that the statement above has just filled, so the two assignments cannot
    // change places.
    TEntradaNumeroProcesso::AbrirAjudaNumeracaoUnica =
        TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica;
}
// Qt runs the function when the application object is constructed, which comes after the static
// function members of the program have been initialised if that object is created in main.
Q_COREAPP_STARTUP_FUNCTION(InstalarFaqNumeracaoUnica)
