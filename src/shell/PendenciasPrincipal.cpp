// The main window's version news, its panel of cases with pending national
// information, and the registry office's start-up notices.

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVersionNumber>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "platform/Mensagens.h"
#include "platform/Sistema.h"
#include "shell/FormAviso.h"
#include "shell/FormPrincipal.h"
#include "shell/FormVerificaProcessosInformacoesPendentes.h"
#include "writs/FormAvisoOJ.h"

namespace {

// The office's cases without a national class, without a national subject,
// and their party links without a CPF or CNPJ, counted per status. District
// and office are bound.
const QString kSqlVerificacaoPendencias = QStringLiteral(
    "select item, bolTipoPendencia, strProcessoStatus, intProcessoStatusId, count(*) as qtd"
    "  from (select 'Processos Sem Classe CNJ' as item, '1' as bolTipoPendencia,"
    "               p.strProcessoStatus, p.intProcessoStatusId"
    "          from viewProcesso p"
    "         where p.intMunicipioComarcaId = :intMunicipioId and p.intCartorioId = :intCartorioId"
    "           and p.intClasseCNJId is null"
    "        union all"
    "        select 'Processos Sem Assunto CNJ', '2', p.strProcessoStatus, p.intProcessoStatusId"
    "          from viewProcesso p"
    "         where p.intMunicipioComarcaId = :intMunicipioId and p.intCartorioId = :intCartorioId"
    "           and not exists (select from tblProcessoAssunto pa"
    "                            where pa.intProcessoId = p.intProcessoId"
    "                              and pa.intMunicipioComarcaId = p.intMunicipioComarcaId)"
    "        union all"
    "        select 'Partes Sem CPF ou CNPJ', '3', p.strProcessoStatus, p.intProcessoStatusId"
    "          from viewProcesso p"
    "          join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId"
    "           and pp.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "         where p.intMunicipioComarcaId = :intMunicipioId and p.intCartorioId = :intCartorioId"
    "           and not exists (select from tblParteDocumento d"
    "                            where d.intParteId = pp.intParteId"
    "                              and d.intTipoDocumentoId in (1, 2))) x"
    " group by item, bolTipoPendencia, strProcessoStatus, intProcessoStatusId"
    " order by item, strProcessoStatus");

// The release notes of this program, oldest version first: each version's
// notes directly, or under "Melhorias" and "Correções". A version enters the
// table when it is released; the tree never shows one above the program's
// own version (a build of an older version knows nothing of later ones).
struct Novidade {
    // Parsed by QVersionNumber and also shown as written after "Versão ", so it has to be a dotted
    // number such as "3.0.0".
    const char* versao;
    // An initializer_list only points at its strings. The arrays behind it live as long as
    // kNovidades because the table is a namespace-scope aggregate; an entry built inside a
    // function would not outlive that function.
    std::initializer_list<const char*> melhorias;
    std::initializer_list<const char*> correcoes;
};
const Novidade kNovidades[] = {
    {"3.0.0",
     {"Logon com o usuário do banco de dados e perfis por papéis",
      "Menus conforme os papéis do perfil", "Cache das tabelas de referência na pasta do usuário",
      "Cadastro de partes, advogados, testemunhas e jurados",
      "Vinculação de partes, advogados, artigos e histórico ao processo",
      "Cadastro do processo e distribuição", "Assuntos CNJ do processo pela árvore de assuntos",
      "Relatórios de réus presos, armas, objetos e valores", "Ficha do processo e capa do processo",
      "Entrada do número único em seis partes nas telas de lote e pesquisa",
      "Avisos da secretaria ao entrar no sistema",
      "Painel de processos com informações complementares pendentes",
      "Transferência de processos entre advogados e entre partes",
      "Dados do divórcio para a estatística do IBGE"},
     {}},
};

}  // namespace

// Builds both floating panels hidden and wires their buttons, but runs no query. It has to run
// before the steps in PassosAoMostrar do, because AplicarSeguranca hides the pending panel and
// reads its pointer without a check.
void TFormPrincipal::PrepararPendencias() {
    QWidget* centro = centralWidget();

    // The news: a caption, the tree and "Ocultar", floating over the window.
    pnlPainelNovidades = new QWidget(centro);
    pnlPainelNovidades->setObjectName(QStringLiteral("pnlPainelNovidades"));
    // A child widget paints no background of its own by default. Without this the window behind
    // would show through, since the panel floats over it and belongs to no layout.
    pnlPainelNovidades->setAutoFillBackground(true);
    pnlNovidadesVersao = new QLabel(QStringLiteral("Novidades desta versão"), pnlPainelNovidades);
    pnlNovidadesVersao->setObjectName(QStringLiteral("pnlNovidadesVersao"));
    pnlNovidadesVersao->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont negrito = pnlNovidadesVersao->font();
    negrito.setBold(true);
    pnlNovidadesVersao->setFont(negrito);
    tvNovidadesVersao = new QTreeWidget(pnlPainelNovidades);
    tvNovidadesVersao->setObjectName(QStringLiteral("tvNovidadesVersao"));
    tvNovidadesVersao->setHeaderHidden(true);
    tvNovidadesVersao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A version string that does not parse gives an empty QVersionNumber, which sorts below every
    // entry, so the tree then stays empty.
    const QVersionNumber propria = QVersionNumber::fromString(Sistema::VersaoArquivo());
    for (const Novidade& n : kNovidades) {
        // The comparison goes number by number: a program at 3.0.1 shows the 3.0.0 entry, while
        // one at 2.9.5 skips it.
        if (QVersionNumber::fromString(QString::fromUtf8(n.versao)) > propria) continue;
        auto* versao = new QTreeWidgetItem(
            tvNovidadesVersao, {QStringLiteral("Versão ") + QString::fromUtf8(n.versao)});
        // A group without notes gets no heading: 3.0.0 has fourteen improvements and no
        // corrections, so only "Melhorias" appears below it. Each item is created with its parent,
        // which owns and deletes it.
        const auto grupo = [versao](const char* titulo, std::initializer_list<const char*> notas) {
            if (notas.size() == 0) return;
            auto* no = new QTreeWidgetItem(versao, {QString::fromUtf8(titulo)});
            for (const char* nota : notas) new QTreeWidgetItem(no, {QString::fromUtf8(nota)});
        };
        grupo("Melhorias", n.melhorias);
        grupo("Correções", n.correcoes);
    }
    btnOcultarNovidadeVersao = new QPushButton(QStringLiteral("Ocultar"), pnlPainelNovidades);
    btnOcultarNovidadeVersao->setObjectName(QStringLiteral("btnOcultarNovidadeVersao"));
    connect(btnOcultarNovidadeVersao, &QPushButton::clicked, this,
            [this] { MostrarNovidades(false); });
    auto* novidades = new QVBoxLayout(pnlPainelNovidades);
    novidades->setContentsMargins(0, 0, 0, 0);
    novidades->addWidget(pnlNovidadesVersao);
    novidades->addWidget(tvNovidadesVersao, 1);
    auto* ocultar = new QHBoxLayout;
    ocultar->addStretch();
    ocultar->addWidget(btnOcultarNovidadeVersao);
    novidades->addLayout(ocultar);
    // Fixed coordinates inside the central widget: the panel spans x 476 to 1116 and y 4 to 328.
    // The pending panel ends at x 470, so the two can stand side by side.
    pnlPainelNovidades->setGeometry(476, 4, 640, 324);
    pnlPainelNovidades->hide();

    // The pending panel, hidden until asked for.
    grpInformacoesComplementaresPendentes = new QGroupBox(
        QStringLiteral(" Processos com informações complementares pendentes "), centro);
    grpInformacoesComplementaresPendentes->setObjectName(
        QStringLiteral("grpInformacoesComplementaresPendentes"));
    grpInformacoesComplementaresPendentes->setAutoFillBackground(true);
    // Only prepared here. btnAtualizarPendenciasClick binds the office and opens it, so until then
    // the query is closed and btnCorrigirPendenciasClick returns at once.
    sqlVerificacaoPendencias = new TADOQuery(this, QStringLiteral("sqlVerificacaoPendencias"),
                                             Sessao.Conexao, kSqlVerificacaoPendencias);
    auto* fonte =
        new TDataSource(this, QStringLiteral("dsVerificacaoPendencias"), sqlVerificacaoPendencias);
    gridVerificacaoPendencias = new TwwDBGrid(grpInformacoesComplementaresPendentes,
                                              QStringLiteral("gridVerificacaoPendencias"));
    // Each column is "field, width, title" separated by tabs. The query also returns
    // bolTipoPendencia and intProcessoStatusId, which the grid leaves out but "Corrigir" reads
    // from the current row.
    gridVerificacaoPendencias->SetSelected(
        {QStringLiteral("item\t28\tTipo de Informação complementar"),
         QStringLiteral("strProcessoStatus\t14\tSituação"), QStringLiteral("qtd\t6\tQtde")});
    gridVerificacaoPendencias->SetDataSource(fonte);
    btnAtualizarPendencias =
        new QPushButton(QStringLiteral("Atualizar"), grpInformacoesComplementaresPendentes);
    btnAtualizarPendencias->setObjectName(QStringLiteral("btnAtualizarPendencias"));
    btnOcultarPainelPendencias =
        new QPushButton(QStringLiteral("Ocultar"), grpInformacoesComplementaresPendentes);
    btnOcultarPainelPendencias->setObjectName(QStringLiteral("btnOcultarPainelPendencias"));
    btnCorrigirPendencias =
        new QPushButton(QStringLiteral("Corrigir"), grpInformacoesComplementaresPendentes);
    btnCorrigirPendencias->setObjectName(QStringLiteral("btnCorrigirPendencias"));
    connect(btnAtualizarPendencias, &QPushButton::clicked, this,
            [this] { btnAtualizarPendenciasClick(); });
    connect(btnOcultarPainelPendencias, &QPushButton::clicked, this,
            [this] { btnOcultarPainelPendenciasClick(); });
    connect(btnCorrigirPendencias, &QPushButton::clicked, this,
            [this] { btnCorrigirPendenciasClick(); });
    auto* painel = new QVBoxLayout(grpInformacoesComplementaresPendentes);
    painel->addWidget(gridVerificacaoPendencias, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAtualizarPendencias);
    botoes->addWidget(btnOcultarPainelPendencias);
    botoes->addStretch();
    botoes->addWidget(btnCorrigirPendencias);
    painel->addLayout(botoes);
    grpInformacoesComplementaresPendentes->hide();

    // Kept in a member so that btnCorrigirPendenciasClick goes through it instead of naming the
    // form. exec() blocks until the list is closed, which lets the caller refresh the counts
    // straight afterwards.
    AbrirCorrecaoPendencias = [this](const QString& tipo, int statusId) {
        auto lista = TFormModelo::Criar<TFormVerificaProcessosInformacoesPendentes>(this);
        lista->TipoPendencia = tipo;
        lista->ProcessoStatusId = statusId;
        lista->exec();
    };

    // The news come after the security step, at every start.
    PassosAoMostrar.append([this] {
        // AplicarSeguranca, registered in the same list, answers false when the start must not go
        // on. This step has nothing to refuse and so answers true.
        MostrarNovidades(true);
        return true;
    });
}

void TFormPrincipal::MostrarNovidades(bool mostrar) {
    if (mostrar) {
        // Expanded on each showing, so branches the user closed earlier are open again. raise()
        // puts the panel above siblings it overlaps, such as the pending panel.
        tvNovidadesVersao->expandAll();
        pnlPainelNovidades->raise();
    }
    pnlPainelNovidades->setVisible(mostrar);
}

void TFormPrincipal::btnNovidadeVersaoClick() {
    MostrarNovidades(true);
}

// Recounts the pending cases of the session's office and shows the panel only when there are rows.
// It serves the "Atualizar" button, the opening of the panel and the refresh after a correction.
void TFormPrincipal::btnAtualizarPendenciasClick() {
    // Zero or a negative id means that the session has no office. There is nothing to count, and a
    // panel left from an earlier office must not stay on screen.
    if (Sessao.CartorioId <= 0) {
        grpInformacoesComplementaresPendentes->hide();
        return;
    }
    try {
        if (ComboPerfil) ComboPerfil->hidePopup();
        // Closed first so that Open() runs again with the new values. It also means that after a
        // failure the query does not pass for an earlier result that is still open.
        sqlVerificacaoPendencias->Close();
        // The SQL names this parameter in all three branches of the union, so this one value
        // serves the three counts.
        sqlVerificacaoPendencias->ParamByName("intMunicipioId") = Sessao.ComarcaId;
        sqlVerificacaoPendencias->ParamByName("intCartorioId") = Sessao.CartorioId;
        sqlVerificacaoPendencias->Open();
        const bool linhas = !sqlVerificacaoPendencias->IsEmpty();
        if (linhas) {
            // Below the profile panel while it is open.
            const bool perfilAberto = PanelPerfil && !PanelPerfil->isHidden();
            // Both positions end at y 328, level with the news panel: 4 + 324 without the profile
            // panel, 100 + 228 below it.
            grpInformacoesComplementaresPendentes->setGeometry(4, perfilAberto ? 100 : 4, 466,
                                                               perfilAberto ? 228 : 324);
            grpInformacoesComplementaresPendentes->raise();
        }
        // An empty result hides the panel, which is also how it disappears once the last pending
        // case has been corrected.
        grpInformacoesComplementaresPendentes->setVisible(linhas);
    } catch (const std::exception&) {
        // The panel is a convenience: a failure leaves it as it was.
    }
}

// Works as a switch: an open panel is closed, a closed one is refreshed and shown if there is
// something to show.
void TFormPrincipal::btnVerificaPendenciasClick() {
    if (Sessao.CartorioId <= 0) {
        grpInformacoesComplementaresPendentes->hide();
        return;
    }
    if (!grpInformacoesComplementaresPendentes->isHidden()) {
        grpInformacoesComplementaresPendentes->hide();
        return;
    }
    btnAtualizarPendenciasClick();
    // Active() tells "no pending cases" from "the query failed". The refresh swallows its
    // exceptions, and without this test a failure could be followed by congratulations.
    if (sqlVerificacaoPendencias->Active() && sqlVerificacaoPendencias->IsEmpty())
        MensagemInformacao(
            QStringLiteral("Parabéns !!!\rNenhuma pendência existente para essa comarca."));
}

void TFormPrincipal::btnOcultarPainelPendenciasClick() {
    grpInformacoesComplementaresPendentes->hide();
}

void TFormPrincipal::btnCorrigirPendenciasClick() {
    // The button can be pressed when there is no current row to read, either because the query
    // never opened or because it returned nothing.
    if (!sqlVerificacaoPendencias->Active() || sqlVerificacaoPendencias->IsEmpty()) return;
    // One of '1', '2' or '3', the constants that the branches of the union give to missing class,
    // missing subject and party without document.
    const QString tipo = sqlVerificacaoPendencias->FieldByName("bolTipoPendencia").AsString();
    const int status = sqlVerificacaoPendencias->FieldByName("intProcessoStatusId").AsInteger();
    // Type and status were copied out of the row beforehand, because the refresh that follows
    // closes and reopens the query.
    AbrirCorrecaoPendencias(tipo, status);
    btnAtualizarPendenciasClick();
}

void TFormPrincipal::VerificarAvisosSecretaria() {
    if (Sessao.CartorioId <= 0) return;
    try {
        if (ComboPerfil) ComboPerfil->hidePopup();
        // The form reports its progress through this callback: a text shows the notice bar, an
        // empty one hides it. repaint() draws at once, whereas update() would wait for an event
        // loop that a running query holds up.
        TFormAviso aviso(this, [this](const QString& texto) {
            pnlAviso->setText(texto);
            pnlAviso->setVisible(!texto.isEmpty());
            repaint();
        });
        if (aviso.TemAviso) TFormAviso::Exibir(aviso);
    } catch (const std::exception&) {
        // The notices never stop the logon.
    }
}

void TFormPrincipal::VerificarAvisosOficial() {
    // The bailiff's menu stands for the role here: rolOficialJustica is what shows it. The menus
    // must therefore have been set for the profile before this is called, as AplicarSeguranca
    // does.
    if (!ItemMenu("menuOficialJustica")->isVisible()) return;
    const auto avisar = [this](const QString& texto) {
        pnlAviso->setText(texto);
        pnlAviso->setVisible(!texto.isEmpty());
        repaint();
    };
    try {
        if (ComboPerfil) ComboPerfil->hidePopup();
        avisar(QStringLiteral("Aguarde, consultando Mandados em atraso..."));
        TFormAvisoOJ aviso(this, avisar);
        if (aviso.TemAviso) TFormAvisoOJ::Exibir(aviso);
    } catch (const std::exception&) {
        // The notices never stop the logon.
    }
    // Placed after the try so that the "Aguarde" text is cleared on success and on failure alike.
    avisar(QString());
}

void TFormPrincipal::btnVerificaInformacoesSecretariaClick() {
    VerificarAvisosSecretaria();
}
