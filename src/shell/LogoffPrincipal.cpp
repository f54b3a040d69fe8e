// Logoff and change of profile: the main window takes a new session (a new
// logon, or another of the user's profiles), opens its connection again with
// the new credentials and runs the security step again, so that the menus
// follow the new roles and the statements the new district.

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "framework/dmXML.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "platform/db/ErroBanco.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"

namespace {

const QString kSemPermissao = QStringLiteral("Você não possui permissão!");

// Records the profile the user works under.
const QString kSqlGravarPerfil =
    QStringLiteral("select sp_GravarPerfilUsuario(:intUsuarioId, :intUsuarioPerfilId)");

// The keys and the focus of the profile list, handed to the window's
// handlers: entering the list drops it down, Enter in it changes profile.
class TeclasComboPerfil : public QObject {
  public:
    explicit TeclasComboPerfil(TFormPrincipal& principal)
        : QObject(&principal), principal_(principal) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn) {
            // A click drops the list itself; opening it on the focus too
            // would let the same click close it again, or pick the row
            // under the pointer.
            if (static_cast<QFocusEvent*>(evento)->reason() != Qt::MouseFocusReason)
                principal_.ComboPerfilEnter();
        } else if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                principal_.SpeedButton2Click();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

  private:
    TFormPrincipal& principal_;
};

// The profile panel heads the window; the version news and the pending
// panel float over it. While it shows they step down below it, and go back
// up when it hides, however it was hidden.
class PosicaoPainelPerfil : public QObject {
  public:
    explicit PosicaoPainelPerfil(TFormPrincipal& principal)
        : QObject(&principal), principal_(principal) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show || evento->type() == QEvent::Hide) {
            const bool aberto = evento->type() == QEvent::Show;
            const int topo = aberto ? 100 : 4;
            const int altura = aberto ? 228 : 324;
            for (QWidget* painel :
                 {static_cast<QWidget*>(principal_.pnlPainelNovidades),
                  static_cast<QWidget*>(principal_.grpInformacoesComplementaresPendentes)})
                if (painel) painel->setGeometry(painel->x(), topo, painel->width(), altura);
            if (aberto) principal_.PanelPerfil->raise();
        }
        return QObject::eventFilter(objeto, evento);
    }

  private:
    TFormPrincipal& principal_;
};

int Coluna(const TabelaLookup& tabela, const QString& nome) {
    for (int c = 0; c < tabela.Colunas.size(); ++c)
        if (tabela.Colunas[c].compare(nome, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// The user's profiles as the list shows them: one profile may be held in
// several sectors, and a profile in another district names that district.
TabelaLookup LinhasDosPerfis(const Query& perfis) {
    TabelaLookup tabela = TabelaLookup::DaConsulta(perfis);
    const int perfil = Coluna(tabela, QStringLiteral("strPerfil"));
    const int setor = Coluna(tabela, QStringLiteral("strSetor"));
    const int comarca = Coluna(tabela, QStringLiteral("intMunicipioId"));
    const int municipio = Coluna(tabela, QStringLiteral("strMunicipio"));
    const QString comarcaDaUnidade =
        tabela.Linhas.isEmpty() ? QString() : tabela.Linhas.first().value(comarca);
    tabela.Colunas.append(QStringLiteral("strPerfilSetor"));
    for (QStringList& linha : tabela.Linhas) {
        QString texto = TextoPerfil(linha.value(perfil), linha.value(setor));
        if (linha.value(comarca) != comarcaDaUnidade)
            texto += QStringLiteral(" - ") + linha.value(municipio);
        linha.append(texto);
    }
    return tabela;
}

}  // namespace

void TFormPrincipal::PrepararSessaoUsuario() {
    PanelPerfil = new QGroupBox(QStringLiteral("Perfil"), centralWidget());
    PanelPerfil->setObjectName(QStringLiteral("PanelPerfil"));
    auto* linha = new QHBoxLayout(PanelPerfil);
    ComboPerfil = new TwwDBLookupCombo(PanelPerfil, QStringLiteral("ComboPerfil"));
    ComboPerfil->LookupField = QStringLiteral("intUsuarioPerfilId");
    ComboPerfil->Selected = {QStringLiteral("strPerfilSetor\t90"),
                             QStringLiteral("strMunicipio\t35")};
    ComboPerfil->setMinimumContentsLength(60);
    ComboPerfil->installEventFilter(new TeclasComboPerfil(*this));
    SpeedButton2 = new QPushButton(QStringLiteral("Mudar"), PanelPerfil);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    btnCancelarPerfil = new QPushButton(QStringLiteral("Cancelar"), PanelPerfil);
    btnCancelarPerfil->setObjectName(QStringLiteral("btnCancelarPerfil"));
    linha->addWidget(ComboPerfil, 1);
    linha->addWidget(SpeedButton2);
    linha->addWidget(btnCancelarPerfil);
    PanelPerfil->hide();
    PanelPerfil->installEventFilter(new PosicaoPainelPerfil(*this));
    if (auto* layout = qobject_cast<QVBoxLayout*>(centralWidget()->layout()))
        layout->insertWidget(0, PanelPerfil);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(btnCancelarPerfil, &QPushButton::clicked, PanelPerfil, &QWidget::hide);

    TimerAtualizacao = new QTimer(this);
    TimerAtualizacao->setObjectName(QStringLiteral("TimerAtualizacao"));
    TimerAtualizacao->setInterval(600000);
    connect(TimerAtualizacao, &QTimer::timeout, this, [this] { TimerAtualizacaoTimer(); });
    TimerAtualizacao->start();

    PassosAoMostrar.append([this] { return VerificarTrocaSenha(); });
    PassosAoMostrar.append([this] { return VerificarDataHora(); });
}

// ---------------------------------------------------------------- logoff

void TFormPrincipal::EfetuarLogoff1Click() {
    ToolButton1Click();
}

void TFormPrincipal::ToolButton1Click() {
    if (!EfetuarLogoff()) EncerrarPrograma();
}

// A cancelled logon ends the program: there is no way back to the session
// that was left.
bool TFormPrincipal::EfetuarLogoff() {
    // Whoever logs on next does not see behind the logon box who was here.
    DefinirPainelStatus(1, QString());
    DefinirPainelStatusDJ(QString());
    PanelPerfil->hide();
    DadosLogon dados;
    {
        TFormLogon logon(this);
        logon.exec();
        if (logon.NaoLogado) return false;
        dados = logon.Dados;
    }
    const int comarcaAnterior = Sessao.ComarcaId;
    AssumirSessao(dados, 0);
    try {
        ConectarSessao();
    } catch (const ErroBanco&) {
        MensagemErro(kSemPermissao);
        return false;
    }
    if (!VerificarTrocaSenha()) return false;
    if (!AplicarSeguranca()) return false;
    if (Sessao.ComarcaId != comarcaAnterior) ReconstruirCacheXml();

    Registro registro;
    registro.Gravar(QStringLiteral("strPathAtualizacao"),
                    SqlConfig.FieldByName("strPathAtualizacao").AsString());
    registro.Salvar();
    return true;
}

// ---------------------------------------------------------------- profile change

void TFormPrincipal::MudarPerfil1Click() {
    // The user's profiles as the last connect read them, none chosen yet.
    if (SqlPerfil.Active()) ComboPerfil->DefinirLinhas(LinhasDosPerfis(SqlPerfil));
    ComboPerfil->SetLookupValue({});
    PanelPerfil->show();
    ComboPerfil->setFocus();
}

void TFormPrincipal::ComboPerfilEnter() {
    if (ComboPerfil->isVisible()) ComboPerfil->showPopup();
}

void TFormPrincipal::SpeedButton2Click() {
    if (!MudarPerfil()) EncerrarPrograma();
}

bool TFormPrincipal::MudarPerfil() {
    const QString escolhido = ComboPerfil->LookupValue();
    if (escolhido.isEmpty() || !SqlPerfil.Active() ||
        !SqlPerfil.Locate(u"intUsuarioPerfilId", escolhido.toInt())) {
        MensagemInformacao(QStringLiteral("Você deve escolher um perfil!"));
        return true;
    }
    CursorEspera cursor;
    const int comarcaAnterior = Sessao.ComarcaId;
    const int usuarioPerfilId = escolhido.toInt();
    Sessao.LoginPerfil = SqlPerfil.FieldByName("strUsuarioPerfil").AsString().trimmed();
    Sessao.SenhaPerfil = SqlPerfil.FieldByName("strSenhaPerfil").AsString().trimmed();
    Sessao.NomePerfil = SqlPerfil.FieldByName("strPerfil").AsString();
    Sessao.PerfilId = SqlPerfil.FieldByName("intPerfilId").AsInteger();
    Sessao.NomeSetor = SqlPerfil.FieldByName("strSetor").AsString();
    Sessao.SetorId = SqlPerfil.FieldByName("intSetorId").AsInteger();
    Sessao.CartorioId = SqlPerfil.FieldByName("intcartorioid").AsInteger();
    Sessao.ComarcaId = SqlPerfil.FieldByName("IntMunicipioId").AsInteger();
    Sessao.MunicipioPrincipalId = SqlPerfil.FieldByName("IntMunicipioPrincipalId").AsInteger();
    // A profile of another district works on that district's configuration:
    // the one chosen at logon names another district's row.
    Sessao.ConfigId = SqlPerfil.FieldByName("intConfigIdPerfil").AsInteger();

    try {
        ConectarSessao();
    } catch (const ErroBanco&) {
        cursor.Restaurar();
        MensagemErro(kSemPermissao);
        return false;
    }
    GravarPerfilUsuario(Sessao.UsuarioId, usuarioPerfilId);
    PanelPerfil->hide();
    if (!AplicarSeguranca()) return false;
    if (Sessao.ComarcaId != comarcaAnterior) ReconstruirCacheXml();
    return true;
}

void TFormPrincipal::GravarPerfilUsuario(int usuarioId, int usuarioPerfilId) {
    Query gravar(Sessao.Conexao, kSqlGravarPerfil);
    gravar.ParamByName("intUsuarioId") = usuarioId;
    gravar.ParamByName("intUsuarioPerfilId") = usuarioPerfilId;
    gravar.Open();
}

// The lists of the cache belong to a district: a session that moved to
// another one gets them built again for it.
void TFormPrincipal::ReconstruirCacheXml() {
    delete dmXML();
    new TdmXML(this);
}
