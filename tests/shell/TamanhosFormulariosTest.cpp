#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "framework/FormModelo.h"
#include "framework/GeometriaJanela.h"
#include "platform/db/Query.h"
#include "records/FormCadastrarParte.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/PaginaDadosParte.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "support/AmbienteSessao.h"
#include "support/BancoTeste.h"
#include "support/EntradaDemonstracao.h"
#include "support/EstacaoTeste.h"
#include "support/ImpressaoQt.h"
#include "support/MensagensRoteiro.h"
#include "support/MotoristaMenus.h"

namespace {

// The controls a clerk reads or works: what may never lie outside the window.
bool EControle(const QWidget* w) {
    if (auto* rotulo = qobject_cast<const QLabel*>(w)) return !rotulo->text().trimmed().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QGroupBox*>(w);
}

// Parts of composite controls (a combo's line edit, the editor inside a grid, a spin box's
// edit) are judged with the control that holds them.
bool DentroDeOutroControle(const QWidget* w, const QWidget* janela) {
    for (const QWidget* pai = w->parentWidget(); pai && pai != janela; pai = pai->parentWidget())
        if (qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractItemView*>(pai) ||
            qobject_cast<const QLineEdit*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai))
            return true;
    return false;
}

// Whether the whole control lies within the window's visible area: inside each widget that
// holds it, where a scroll area's content counts as reachable however large it is.
bool Alcancavel(const QWidget* controle, const QWidget* janela) {
    if (controle->width() <= 0 || controle->height() <= 0) return false;
    QRect caixa = controle->rect();
    for (const QWidget* filho = controle; filho != janela; filho = filho->parentWidget()) {
        const QWidget* pai = filho->parentWidget();
        caixa.translate(filho->pos());
        const auto* rolagem = qobject_cast<const QAbstractScrollArea*>(pai->parentWidget());
        if (rolagem && rolagem->viewport() == pai)
            caixa = pai->rect();
        else if (!pai->rect().contains(caixa))
            return false;
    }
    return true;
}

// How a failure names a control: its name, class and caption.
QString NomeDoControle(const QWidget* w) {
    QString legenda;
    if (auto* botao = qobject_cast<const QAbstractButton*>(w)) legenda = botao->text();
    if (auto* rotulo = qobject_cast<const QLabel*>(w)) legenda = rotulo->text();
    const QWidget* pai = w->parentWidget();
    return QStringLiteral("%1 (%2 em %3) \"%4\"")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
             pai ? pai->objectName() : QString(), legenda);
}

// Every visible control of a window that lies (in part) outside what the window shows, or
// a button squeezed below the room its caption needs; with each page of its tabs in turn.
QStringList ControlesCortados(QWidget* janela) {
    QStringList cortados;
    const QRect tela = janela->screen()->availableGeometry();
    // A maximized window is the screen, wherever a platform without a window manager
    // leaves its corner.
    if (!janela->isMaximized() && !tela.contains(janela->geometry()))
        cortados.append(QStringLiteral("a janela (%1,%2 %3x%4, mínimo %5x%6) passa da tela")
                            .arg(janela->x())
                            .arg(janela->y())
                            .arg(janela->width())
                            .arg(janela->height())
                            .arg(janela->minimumSizeHint().width())
                            .arg(janela->minimumSizeHint().height()));
    // A page scrolls only where the screen has no room for it: a window that could have grown
    // by what its scroll area lacks (keeping room for the window manager's frame) is cut.
    const QSize sala = tela.size() - QSize(16, 40);
    for (const QScrollArea* rolagem : janela->findChildren<QScrollArea*>()) {
        if (!rolagem->isVisible() || !rolagem->widget()) continue;
        const QSize falta = rolagem->widget()->minimumSizeHint() - rolagem->viewport()->size();
        if ((falta.width() > 0 && janela->width() + falta.width() <= sala.width()) ||
            (falta.height() > 0 && janela->height() + falta.height() <= sala.height()))
            cortados.append(QStringLiteral("%1 rola %2x%3 numa janela de %4x%5 que cabia na tela")
                                .arg(rolagem->objectName())
                                .arg(falta.width())
                                .arg(falta.height())
                                .arg(janela->width())
                                .arg(janela->height()));
    }
    const auto verificar = [&] {
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow() || !EControle(w) ||
                DentroDeOutroControle(w, janela))
                continue;
            const QString nome = NomeDoControle(w);
            if (!Alcancavel(w, janela))
                cortados.append(nome + QStringLiteral(" fora da área visível"));
            else if (qobject_cast<QAbstractButton*>(w) && w->width() < w->minimumSizeHint().width())
                cortados.append(nome + QStringLiteral(" com a legenda cortada"));
        }
    };
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    verificar();
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        if (!abas->isVisible()) continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (i == atual || !abas->isTabEnabled(i) || !abas->isTabVisible(i)) continue;
            abas->setCurrentIndex(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            verificar();
        }
        abas->setCurrentIndex(atual);
    }
    cortados.removeDuplicates();
    return cortados;
}

// Measures each window a menu item opens, the first time it shows, and once more restored
// when it opened maximized (a maximized screen must show all as well when the user restores
// it, or when no window manager maximizes it).
void Medir(QDialog& dialogo, const QString& item, QStringList& falhas) {
    const QString classe = QString::fromLatin1(dialogo.metaObject()->className());
    for (const QString& corte : ControlesCortados(&dialogo))
        falhas.append(QStringLiteral("%1 > %2: %3").arg(item, classe, corte));
    if (!dialogo.isMaximized()) return;
    const QRect normal = dialogo.normalGeometry();
    dialogo.setWindowState(dialogo.windowState() & ~Qt::WindowMaximized);
    dialogo.setGeometry(normal);
    QCoreApplication::processEvents();
    for (const QString& corte : ControlesCortados(&dialogo))
        falhas.append(QStringLiteral("%1 > %2 restaurada: %3").arg(item, classe, corte));
}

class TamanhosFormularios : public EstacaoTeste {
  protected:
    void SetUp() override {
        EstacaoTeste::SetUp();
        if (HasFatalFailure()) return;
        // Each screen at its default size: nothing the user gave it before.
        QFile::remove(ArquivoGeometriaJanelas());
    }

    std::unique_ptr<TFormPrincipal> Entrar(const QString& login) {
        return EntrarComoDemonstracao(login, mensagens);
    }

    MensagensRoteiro mensagens;
};

}  // namespace

// Every screen a demonstration profile reaches from its menus opens, at its default size on
// the clerks' 1366x768 screen, with all its controls in view (or reachable by scrolling).
TEST_F(TamanhosFormularios, CadaFormularioDosMenusMostraTodosOsControles) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
    Query caso(Admin(), QStringLiteral("select min(intProcessoId) from tblProcesso"));
    caso.Open();
    const int processoId = caso.Fields(0).AsInteger();
    ASSERT_GT(processoId, 0);
    // What ends the session or the program, or opens no screen.
    const QStringList fora{QStringLiteral("Sair1"), QStringLiteral("EfetuarLogoff1"),
                           QStringLiteral("Excluirarquivosdecache1")};
    QStringList abertas;
    for (const char* login :
         {"distribuidor", "escrivao", "juiz", "admin", "central", "oficial", "comissario",
          "contador", "admrestrito"}) {
        SCOPED_TRACE(login);
        auto principal = Entrar(QString::fromUtf8(login));
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        for (const auto& [item, acao] : principal->Menu->Itens()) {
            const QString nome = QString::fromUtf8(item->nome);
            if (fora.contains(nome) || !AoAlcance(*principal, *item, acao)) continue;
            QFile::remove(ArquivoGeometriaJanelas());
            const QString rotulo = QStringLiteral("%1/%2").arg(login, nome);
            QStringList cortes;
            MotoristaMenus motorista(processoId, rotulo,
                                     [&](QDialog& d) { Medir(d, rotulo, cortes); });
            try {
                acao->trigger();
            } catch (const std::exception& erro) {
                ADD_FAILURE() << nome.toStdString() << ": " << erro.what();
            }
            for (const QString& falha : motorista.falhas + cortes)
                ADD_FAILURE() << falha.toStdString();
            abertas += motorista.abertas;
        }
        mensagens.Limpar();
    }
    // The road of the day reaches its screens: the petition, the party register, the case
    // chooser and the form opened on a chosen case.
    for (const char* classe : {"TFormCadastrarPeticaoInicial", "TFormCadastrarParte",
                               "TFormEscolherProcessoNovo2", "TFormLocalizacaoProcesso"})
        EXPECT_TRUE(abertas.contains(QString::fromLatin1(classe))) << classe;
}

// The rectangle a screen opens in: no larger than the screen less the frame's room, moved
// inside it, a smaller one kept as it is.
TEST(GeometriaJanela, RetanguloCabeNaTela) {
    const QRect tela(0, 0, 1366, 768);
    struct Caso {
        const char* nome;
        QRect desejada;
        QRect esperada;
    } casos[] = {
        {"cabe", QRect(100, 100, 760, 500), QRect(100, 100, 760, 500)},
        {"maior que a tela", QRect(0, 0, 2000, 1000), QRect(8, 32, 1350, 728)},
        {"passa da direita", QRect(1000, 300, 760, 400), QRect(598, 300, 760, 400)},
        {"acima da tela", QRect(50, -200, 300, 200), QRect(50, 32, 300, 200)},
        {"noutro monitor que sumiu", QRect(3000, 900, 400, 300), QRect(958, 460, 400, 300)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(GeometriaNaArea(c.desejada, tela), c.esperada);
    }
}

class GeometriaFormulario : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        QFile::remove(ArquivoGeometriaJanelas());
    }
    void TearDown() override {
        QFile::remove(ArquivoGeometriaJanelas());
        AmbienteSessao::TearDown();
    }
};

// The party register opens maximized with every control shown; the size and place the user
// gives it come back the next time it opens, and a size kept from a larger screen is made to
// fit this one.
TEST_F(GeometriaFormulario, CadastroDeParteGuardaTamanhoELugar) {
    {
        auto form = TFormModelo::Criar<TFormCadastrarParte>(janela.get());
        form->show();
        EXPECT_TRUE(form->isMaximized());
        EXPECT_EQ(ControlesCortados(form.get()), QStringList());
        form->setWindowState(Qt::WindowNoState);
        form->setGeometry(QRect(120, 90, 1100, 640));
        QCoreApplication::processEvents();
        form->hide();
    }
    {
        auto form = TFormModelo::Criar<TFormCadastrarParte>(janela.get());
        form->show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->isMaximized());
        EXPECT_EQ(form->geometry(), QRect(120, 90, 1100, 640));
        form->hide();
    }
    {
        QSettings guardadas(ArquivoGeometriaJanelas(), QSettings::IniFormat);
        guardadas.setValue(QStringLiteral("TFormCadastrarParte/geometria"),
                           QRect(400, 300, 2560, 1400));
    }
    auto form = TFormModelo::Criar<TFormCadastrarParte>(janela.get());
    form->show();
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->geometry()));
    EXPECT_EQ(ControlesCortados(form.get()), QStringList());
}

// The captions of required fields are bold, also the one a rule of the form requires only of
// a person ("Sexo *"); the options of that group and the captions of other fields are not.
TEST_F(GeometriaFormulario, RotulosDosCamposObrigatoriosEmNegrito) {
    auto form = TFormModelo::Criar<TFormCadastrarParte>(janela.get());
    struct Caso {
        QWidget* controle;
        const char* rotulo;
        bool negrito;
    } casos[] = {
        {form->tsDadosParte->strParte, "Nome Completo *:", true},
        {form->tsDadosParte->intMunicipioId, "Município *:", true},
        {form->tsDadosParte->bolSexo, "Sexo *", true},
        {form->tsDadosParte->strEndereco, "Endereço:", false},
        {form->tsDadosParte->strPai, "Pai:", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        QWidget* rotulo = RotuloDe(c.controle);
        ASSERT_NE(rotulo, nullptr);
        const QString texto = qobject_cast<QLabel*>(rotulo)
                                  ? qobject_cast<QLabel*>(rotulo)->text()
                                  : qobject_cast<QGroupBox*>(rotulo)->title();
        EXPECT_EQ(texto, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(rotulo->font().bold(), c.negrito);
    }
    for (QAbstractButton* opcao : form->tsDadosParte->bolSexo->findChildren<QAbstractButton*>())
        EXPECT_FALSE(opcao->font().bold()) << opcao->text().toStdString();
}
