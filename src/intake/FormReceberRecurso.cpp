/*
 * Takes a case from its district of origin and distributes it as an appeal in the session's
 * district. AbrirProcessoOrigem sets the origin's case and district and runs the form; showing it
 * fills the header, whose query opens the origin's row in sqlDadosProcesso, and builds the class
 * tree of the appeal competence. The user picks a class, SalvarClick checks the choice, and
 * Distribuir packs the data into one input, calls the distribution procedure and shows the
 * outcome. Comarca() means the origin's district and the session holds the receiving one, so the
 * two must not be swapped.
 */
#include "intake/FormReceberRecurso.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/ArvoreClasses.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/PesquisaClasse.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/AudienciaAposDistribuicao.h"
#include "intake/ExclusaoJuizRecurso.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/RecebimentoRecursoRegras.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// The origin case's own row, with the lawyer who acts for its author: the
// one kept on the case or, failing that, the first linked to the author's
// party, so that the appeal links the same registered people instead of
// registering them again by name.
const QString kSqlDadosProcesso = QStringLiteral(
    "select pc.*,\n"
    "       adv.intAdvogadoId as intAdvogadoOrigemId,\n"
    "       coalesce(nullif(btrim(pc.strAdvogadoParteAtiva), ''), adv.strAdvogado)"
    " as strAdvogadoOrigem\n"
    "  from tblProcesso pc\n"
    "  left join lateral (\n"
    "       select a.intAdvogadoId, a.strAdvogado from tblAdvogado a\n"
    "        where a.intAdvogadoId = pc.intAdvogadoAutorId\n"
    "       union all\n"
    "       select a.intAdvogadoId, a.strAdvogado\n"
    "         from tblProcessoParte pp\n"
    "         join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = pp.intProcessoParteId\n"
    "         join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
    "        where pc.intAdvogadoAutorId is null\n"
    "          and pp.intMunicipioComarcaId = pc.intMunicipioComarcaId\n"
    "          and pp.intProcessoId = pc.intProcessoId and pp.intParteId = pc.intParteAutorId\n"
    "          and pp.bolParteExcluida = 'N'\n"
    "       limit 1) adv on true\n"
    " where pc.intProcessoId = :intProcessoId\n"
    "   and pc.intMunicipioComarcaId = :intMunicipioComarcaId");

// Text that is not a number as a whole gives 0: " 12 " becomes 12, but "12a" and an empty box
// become 0.
int Inteiro(const QString& texto) {
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? valor : 0;
}

std::optional<int> IdOuNenhum(const TADOQuery& consulta, const char* campo) {
    const auto valor = consulta.FieldByName(QLatin1String(campo));
    // Null, zero and negative ids all count as no link, so the input carries an absent value and
    // not a 0 that names no one.
    if (valor.IsNull() || valor.AsInteger() <= 0) return std::nullopt;
    return valor.AsInteger();
}

}  // namespace

TFormReceberRecurso::TFormReceberRecurso(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormReceberRecurso"));
    setWindowTitle(QStringLiteral("Receber Recurso"));
    Titulo->setText(QStringLiteral("Receber Recurso"));
    for (QToolButton* botao : {Inserir, Imprimir, Apagar}) botao->hide();
    // The case is the origin's, of another district: there is no record of
    // this form to find and no case of the session to switch to (nor F5).
    for (QToolButton* botao : {Localizar, Alternar}) {
        botao->hide();
        botao->setEnabled(false);
    }
    Salvar->setText(QStringLiteral("&Distribuir"));
    // One case on screen: nothing to step through.
    ToolBar3->hide();
    QtdRegistros->hide();

    // The lawyer comes by a left join on true, limited to one, so a case without a lawyer still
    // gives its row. An empty result thus means the case itself was not found, which is what
    // Distribuir tests.
    sqlDadosProcesso = new TADOQuery(this, QStringLiteral("sqlDadosProcesso"), Sessao().Conexao,
                                     kSqlDadosProcesso);
    sqlDadosProcesso->Tag = 1;
    // Opening the header opens the origin's own row.
    SqlProcesso->AfterScroll = [this](TADOQuery&) {
        // The query is closed first so that the new parameters count at the next open. Both values
        // come from the header as it stands at the time of the scroll.
        sqlDadosProcesso->Close();
        sqlDadosProcesso->ParamByName("intProcessoId") = Processo();
        sqlDadosProcesso->ParamByName("intMunicipioComarcaId") = Comarca();
        sqlDadosProcesso->Open();
    };
    CriarControles();
}

TFormReceberRecurso::~TFormReceberRecurso() = default;

void TFormReceberRecurso::CriarControles() {
    auto* coluna = new QVBoxLayout(AreaCliente);
    auto* competencia = new QHBoxLayout;
    competencia->addWidget(new QLabel(QStringLiteral("Classe CNJ:"), AreaCliente));
    lblCompetenciaImportacao = new QLabel(AreaCliente);
    lblCompetenciaImportacao->setObjectName(QStringLiteral("lblCompetenciaImportacao"));
    competencia->addWidget(lblCompetenciaImportacao, 1);
    coluna->addLayout(competencia);

    // The tree is built in FormShow, anew at each show, so the box gets a function that fetches
    // the current one; a pointer taken here would go stale.
    PesquisaClasse = new TCaixaPesquisaClasse(AreaCliente, [this] { return Arvore.get(); });
    // Points the form's own members at the widgets inside the box; the layout below and FormShow
    // then use them.
    PesquisaClasse->Expor(gbPesquisaClasse, strValor, btnPesquisar, rbCodigo, rbTexto, cklPesquisa,
                          btn1, btn2);
    lblResultado = PesquisaClasse->AcrescentarResultado();
    coluna->addWidget(gbPesquisaClasse);

    auto* corpo = new QHBoxLayout;
    coluna->addLayout(corpo, 1);
    auto* arvore = new QVBoxLayout;
    tv1 = new QTreeWidget(AreaCliente);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    lblTotal = new QLabel(AreaCliente);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    arvore->addWidget(tv1, 1);
    arvore->addWidget(lblTotal);
    corpo->addLayout(arvore, 3);

    auto* detalhes = new QVBoxLayout;
    memClasseCNJ = new TDBMemo(AreaCliente, QStringLiteral("memClasseCNJ"));
    memClasseCNJ->setReadOnly(true);
    memClasseCNJ->setMaximumHeight(60);
    strGlossario = new TDBMemo(AreaCliente, QStringLiteral("strGlossario"));
    strGlossario->setReadOnly(true);
    strDispositivoLegal = new TEdit(AreaCliente, QStringLiteral("strDispositivoLegal"));
    strArtigo = new TEdit(AreaCliente, QStringLiteral("strArtigo"));
    strSigla = new TEdit(AreaCliente, QStringLiteral("strSigla"));
    for (TEdit* detalhe : {strDispositivoLegal, strArtigo, strSigla}) detalhe->setReadOnly(true);
    detalhes->addWidget(memClasseCNJ);
    detalhes->addWidget(new QLabel(QStringLiteral("Dispositivo legal"), AreaCliente));
    detalhes->addWidget(strDispositivoLegal);
    detalhes->addWidget(new QLabel(QStringLiteral("Artigo"), AreaCliente));
    detalhes->addWidget(strArtigo);
    detalhes->addWidget(new QLabel(QStringLiteral("Sigla"), AreaCliente));
    detalhes->addWidget(strSigla);
    detalhes->addWidget(new QLabel(QStringLiteral("Glossário:"), AreaCliente));
    detalhes->addWidget(strGlossario, 1);
    corpo->addLayout(detalhes, 2);
}

int TFormReceberRecurso::Processo() const {
    return ProcessoId();
}
void TFormReceberRecurso::SetProcesso(int processo) {
    AbrirProcesso(processo);
}
int TFormReceberRecurso::Comarca() const {
    return Inteiro(intMunicipioComarcaId->text());
}
void TFormReceberRecurso::SetComarca(int comarca) {
    // There is no separate field for the district: the header's edit holds it, and Comarca() reads
    // it back from there.
    intMunicipioComarcaId->setText(QString::number(comarca));
}

void TFormReceberRecurso::AbrirProcessoOrigem(int processo, int comarca) {
    // Both are needed because a case number alone does not name a case: the origin query matches
    // the number and the district together.
    if (processo == 0 || comarca == 0) {
        ::MensagemErro(QStringLiteral("É necessário informar o processo e o município de origem"));
        return;
    }
    SetProcesso(processo);
    SetComarca(comarca);
    exec();
}

// The base form's show steps do not run: the case is the origin's, of its
// own district, and there is no record of this form to open.
void TFormReceberRecurso::FormShow() {
    // A distribution that went through leaves the button disabled, so a form shown again has to
    // enable it.
    Salvar->setEnabled(true);
    LimparDadosProcesso();
    MostrarDadosProcessoOrigem();
    // The judge line is the panel's, not the origin court's.
    lblJuizTitulo->hide();
    lblJuizProcesso->hide();

    QString competencia;
    // The competence's name is found by walking the cached table. Without a cache, or with no such
    // row, the label stays empty and the rest of the form is still set up.
    if (TdmXML* cache = dmXML()) {
        DataSetMemoria& competencias = cache->cdsXMLCompetencia;
        if (!competencias.Active()) competencias.Open();
        for (competencias.First(); !competencias.Eof(); competencias.Next())
            if (competencias.FieldByName(u"intCompetenciaId").AsInteger() == kCompetenciaRecurso) {
                competencia = competencias.FieldByName(u"strCompetencia").AsString();
                break;
            }
        // Set before the tree is given this data set, so that its opening reads the cached file
        // and goes through the integrity check.
        cdsClasses.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        cdsClasses.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    lblCompetenciaImportacao->setText(competencia);

    // The new object replaces that of an earlier show. Widgets, data set and handler are attached
    // before SetCompetencia, so the load has somewhere to go and a class the tree reports from
    // then on reaches ClasseEscolhida.
    Arvore = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    Arvore->LigarArvore(tv1);
    Arvore->LigarDataSet(&cdsClasses);
    Arvore->LigarDetalhes(lblResultado, lblTotal, memClasseCNJ, strGlossario, strArtigo,
                          strDispositivoLegal, strSigla);
    Arvore->OnClasseSelecionada = [this](QTreeWidget*) { ClasseEscolhida(); };
    Arvore->SetCompetencia(kCompetenciaRecurso);
    // Proposes the origin case's own class as the starting selection, when the header has a row to
    // take it from.
    if (SqlProcesso->Active() && !SqlProcesso->IsEmpty())
        Arvore->SelecionarClasse(SqlProcesso->FieldByName("intclassecnjid").AsInteger());
    rbTexto->setChecked(true);
    // setChecked does not emit clicked, so the switch to searching by text is made by hand.
    rbTextoClick();
}

void TFormReceberRecurso::MostrarDadosProcessoOrigem() {
    // The header reads the district of intMunicipioComarcaId: the origin's.
    MostrarDadosProcesso(Processo());
}

void TFormReceberRecurso::ClasseEscolhida() {
    // A click on a branch leaves the last leaf's id in place, so the id alone does not describe
    // the current selection; SalvarClick looks at both.
    if (Arvore && Arvore->ClasseValidaSelecionada())
        ClasseEscolhidaId = TArvoreClasses::EstadoDoNo(tv1->currentItem());
}

void TFormReceberRecurso::rbCodigoClick() {
    PesquisaClasse->PorCodigo();
}

void TFormReceberRecurso::rbTextoClick() {
    PesquisaClasse->PorTexto();
}

void TFormReceberRecurso::btnPesquisarClick() {
    PesquisaClasse->Pesquisar();
}

void TFormReceberRecurso::btn1Click() {
    PesquisaClasse->Anterior();
}

void TFormReceberRecurso::btn2Click() {
    PesquisaClasse->Proximo();
}

EntradaDistribuicao TFormReceberRecurso::EntradaDoRecurso(int juizExcluidoId) const {
    const TSessao& sessao = Sessao();
    // Expects both queries to be open on the origin's row, which Distribuir checks before the
    // call: SqlProcesso gives the unique number, sqlDadosProcesso the parties and the lawyer.
    EntradaDistribuicao e;
    // Dates stay empty: the server stamps them with its own clock.
    e.TipoDistribuicao = 1;
    e.DistribuicaoouRedistribuicao = true;
    e.RedistribuicaoNormal = true;
    e.Excepcional = false;
    e.UsuarioId = sessao.UsuarioId;
    // The receiving side is the session's district and sector; the origin's district goes into
    // MunicipioComarcaIDOriginal further down.
    e.MunicipioComarcaID = sessao.ComarcaId;
    e.SetorID = sessao.SetorId;
    e.ParteAtiva = sqlDadosProcesso->FieldByName("strParteAtiva").AsString();
    e.PartePassiva = sqlDadosProcesso->FieldByName("strPartePassiva").AsString();
    // The query gives the name written on the case unless it is blank, and then the registered
    // one: a case holding two spaces there yields the linked lawyer's strAdvogado.
    e.AdvogadoParteAtiva = sqlDadosProcesso->FieldByName("strAdvogadoOrigem").AsString();
    e.intParteAutorId = IdOuNenhum(*sqlDadosProcesso, "intParteAutorId");
    e.intParteReuId = IdOuNenhum(*sqlDadosProcesso, "intParteReuId");
    e.intAdvogadoAutorId = IdOuNenhum(*sqlDadosProcesso, "intAdvogadoOrigemId");
    // The class's classification, as the tree node carries it.
    e.ClassificacaoID = tv1->currentItem() ? TArvoreClasses::ImagemDoNo(tv1->currentItem()) : 0;
    e.ClasseCNJId = ClasseEscolhidaId;
    e.CompetenciaId = kCompetenciaRecurso;
    // Where the appeal comes from, kept in tblProcessoOrigem.
    e.ComarcaOrigem = true;
    e.ProcessoIDOriginal = QString::number(Processo());
    e.MunicipioComarcaIDOriginal = Comarca();
    e.NumeroProcessoAntigo = QString::number(Processo());
    e.strNumeroUnico = SqlProcesso->FieldByName("strNumeroUnico").AsString();
    // Zero means no judge is to be left out; it is what Distribuir passes when none was asked for.
    e.JuizExcluidoId = juizExcluidoId;
    return e;
}

void TFormReceberRecurso::SalvarClick() {
    // Taking the focus away makes a field still being edited finish its edit, so its handlers run
    // before the values are read.
    if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
    DadosRecebimentoRecurso dados;
    dados.ClasseEscolhida = ClasseEscolhidaId != 0;
    // The two flags can differ: after a click on leaf 120 and then on a branch, the stored id is
    // still 120, so ClasseEscolhida is true while this one is false. With no id stored it is false
    // without asking the tree.
    dados.ClasseCnjValida = dados.ClasseEscolhida && Arvore && Arvore->ClasseValidaSelecionada();
    if (const std::optional<Recusa> recusa = RecusaRecebimentoRecurso(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    Distribuir();
    Close();
}

void TFormReceberRecurso::Distribuir() {
    TSessao& sessao = Sessao();
    CursorEspera cursor;
    // Disabled before the work starts, so that a second click does not send the appeal again. It
    // is repainted at once because an ordinary update would wait for the event loop.
    Salvar->setEnabled(false);
    Salvar->repaint();
    try {
        int juizExcluido = 0;
        // The judge chooser is a hook that may be unset, so it is tested before the call. Outside
        // a Turma Recursal, or without the hook, the value stays 0.
        if (sessao.ObterConfProcesso().EhTurmaRecursal() &&
            ExclusaoJuizRecurso::SelecionarJuizExcluido)
            juizExcluido = ExclusaoJuizRecurso::SelecionarJuizExcluido(this, Comarca(), Processo());
        // Tested before the input is built, since EntradaDoRecurso reads fields from both rows.
        // The throw lands in the catch below, like a failure of the call itself.
        if (!SqlProcesso->Active() || SqlProcesso->IsEmpty() || !sqlDadosProcesso->Active() ||
            sqlDadosProcesso->IsEmpty())
            throw std::runtime_error("O processo de origem não foi encontrado.");

        const std::unique_ptr<Query> resultado =
            ExecutarDistribuicao(sessao.Conexao, EntradaDoRecurso(juizExcluido));
        if (!resultado)
            throw std::runtime_error("O procedimento de distribuição não devolveu o resultado.");
        const QString mensagem = resultado->FieldByName("MSG").AsString();
        const int erro = resultado->FieldByName("intErro").AsInteger();
        // An empty MSG marks success; otherwise its text is shown to the user together with
        // intErro.
        if (mensagem.isEmpty()) {
            ProcessoDistribuido = resultado->FieldByName("intProcessoId").AsInteger();
            auto resultadoForm = TFormModelo::Criar<TFormResultadoDistribuicao>(this);
            resultadoForm->SqlProcesso.Close();
            // The parameters go by position, the new case first and then its district. That is the
            // session's and not Comarca(), because the new case belongs to the receiving district.
            resultadoForm->SqlProcesso.Params(0) = ProcessoDistribuido;
            resultadoForm->SqlProcesso.Params(1) = sessao.ComarcaId;
            resultadoForm->SqlProcesso.Open();
            // The wait cursor has to go before a modal window opens, or it would stay over a form
            // the user must work in.
            cursor.Restaurar();
            resultadoForm->exec();
            // The result form is destroyed here, not at the end of the block, so it is gone before
            // the hearing is offered.
            resultadoForm.reset();
            AudienciaAposDistribuicao::OferecerParaRecurso(this, ProcessoDistribuido);
        } else {
            cursor.Restaurar();
            Salvar->setEnabled(true);
            ShowMessage(QStringLiteral("Não foi possível distribuir o processo!\rErro N.:") +
                        QString::number(erro) + QStringLiteral("\r") + mensagem +
                        QStringLiteral("\r") + QStringLiteral(" Por favor, tente novamente."));
        }
    } catch (const std::exception& excecao) {
        // The cursor object was made outside the try, so it is still alive here; without this call
        // the wait cursor would stay over the failure message.
        cursor.Restaurar();
        Salvar->setEnabled(true);
        MostrarFalha(excecao);
    }
}
