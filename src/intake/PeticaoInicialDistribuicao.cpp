// The distribution tab of the initial petition: the type of distribution and
// what it needs (a reference case, a court and office, a motive),
// "Distribuir", which checks the whole petition once more and distributes
// the new case, and the re-issue of a delivery protocol.

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "intake/ArvoreClasses.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/FormSelecionaProcesso.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "framework/Sessao.h"

namespace {

// Types of distribution as this form treats them.
constexpr int kTipoSorteio = 1;
constexpr int kTipoDependencia = 2;
constexpr int kTipoDirigida = 3;
constexpr int kTipoVaraUnica = 4;

// In the competence of childhood and youth a distribution may be directed
// to a court even where several serve it.
constexpr int kCompetenciaInfancia = 6;

// The shortest motive a distribution other than by draw or to the only
// court accepts.
constexpr int kMotivoMinimo = 6;

const QString kTagSalvar = QStringLiteral("formCadastrarPeticaoInicial.SalvarClick");

}  // namespace

// ---------------------------------------------------------------- building

void TFormCadastrarPeticaoInicial::MontarDistribuicao() {
    Conexao& conexao = Sessao().Conexao;
    SqlTipoDistribuicao = new TADOQuery(this, QStringLiteral("SqlTipoDistribuicao"), conexao);
    SqlVara = new TADOQuery(
        this, QStringLiteral("SqlVara"), conexao,
        QStringLiteral("select distinct v.intVaraId, v.strVara"
                       "  from tblVara v"
                       "  join tblCompetenciaVara cv"
                       "    on cv.intVaraId = v.intVaraId and cv.intMunicipioComarcaId = v.intMunicipioComarcaId"
                       " where v.intMunicipioComarcaId = :intMunicipioComarcaId"
                       "   and cv.intCompetenciaId = :intCompetenciaId"
                       " order by v.strVara"));
    SqlCartorio = new TADOQuery(
        this, QStringLiteral("SqlCartorio"), conexao,
        QStringLiteral("select distinct cv.intCompetenciaId, cv.intMunicipioComarcaId, cv.intVaraId,"
                       "       c.intCartorioId, c.strCartorio"
                       "  from tblCompetenciaVara cv"
                       "  join tblVara v on v.intVaraId = cv.intVaraId and v.intMunicipioComarcaId = cv.intMunicipioComarcaId"
                       "  join tblVaraCartorio vc"
                       "    on vc.intVaraId = cv.intVaraId and vc.intMunicipioComarcaId = cv.intMunicipioComarcaId"
                       "  join tblCartorio c"
                       "    on c.intCartorioId = vc.intCartorioId and c.intMunicipioComarcaId = vc.intMunicipioComarcaId"
                       " where cv.intCompetenciaId = :intCompetenciaId"
                       "   and cv.intMunicipioComarcaId = :intMunicipioComarcaId"
                       "   and cv.intVaraId = :intVaraId"
                       " order by c.strCartorio"));
    SqlProcessoReferencia = new TADOQuery(
        this, QStringLiteral("SqlProcessoReferencia"), conexao,
        QStringLiteral("select p.intProcessoId, p.intVaraId, cv.intCompetenciaId"
                       "  from viewProcesso p"
                       "  left join tblCompetenciaVara cv"
                       "    on cv.intVaraId = p.intVaraId and cv.intMunicipioComarcaId = p.intMunicipioComarcaId"
                       " where p.intProcessoId = :intProcessoId"
                       "   and p.intMunicipioComarcaId = :intMunicipioComarcaId"
                       "   and (cv.intCompetenciaId = :intCompetenciaId or cv.intCompetenciaId is null)"));
    for (TADOQuery* consulta : {SqlTipoDistribuicao, SqlVara, SqlCartorio, SqlProcessoReferencia})
        consulta->Tag = 1;
    for (const char* parametro : {"intMunicipioComarcaId", "intCompetenciaId", "intVaraId"}) {
        if (Parametro* p = SqlCartorio->FindParam(parametro)) p->DataType = TipoCampo::Inteiro;
        if (Parametro* p = SqlVara->FindParam(parametro)) p->DataType = TipoCampo::Inteiro;
        if (Parametro* p = SqlProcessoReferencia->FindParam(parametro)) p->DataType = TipoCampo::Inteiro;
    }
    SqlProcessoReferencia->ParamByName("intProcessoId").DataType = TipoCampo::Inteiro;

    QWidget* aba = TabDistribuicao;
    auto* coluna = new QVBoxLayout(aba);
    auto* grade = new QGridLayout;
    grade->setColumnStretch(2, 1);
    coluna->addLayout(grade);

    lkpTipoDistribuicaoId = new TwwDBEdit(aba, QStringLiteral("lkpTipoDistribuicaoId"));
    lkpTipoDistribuicaoId->setFixedWidth(50);
    intTipoDistribuicaoId = new TwwDBLookupCombo(aba, QStringLiteral("intTipoDistribuicaoId"));
    intTipoDistribuicaoId->LookupField = QStringLiteral("intTipoDistribuicaoId");
    intTipoDistribuicaoId->Selected = {QStringLiteral("strTipoDistribuicao\t40\tTipo Distribuição")};
    intTipoDistribuicaoId->setMinimumWidth(300);
    grade->addWidget(new QLabel(QStringLiteral("Tipo Distribuição:"), aba), 0, 0);
    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(lkpTipoDistribuicaoId);
    linhaTipo->addWidget(intTipoDistribuicaoId);
    linhaTipo->addStretch(1);
    grade->addLayout(linhaTipo, 0, 1, 1, 2);

    lblProcessoReferencia = new QLabel(QStringLiteral("Processo Referência:"), aba);
    lblProcessoReferencia->setObjectName(QStringLiteral("lblProcessoReferencia"));
    lblProcessoReferencia->hide();  // shown with the number, for a dependency only
    grade->addWidget(lblProcessoReferencia, 1, 0);
    auto* linhaReferencia = new QHBoxLayout;
    linhaReferencia->setSpacing(2);
    // The first part also takes the 20 digits of a whole number (a paste or
    // a bar-code reader) and, in the old-number mode, the old number.
    const QList<TEdit*> referencia = MontarNumeroUnico(
        aba, linhaReferencia,
        {QStringLiteral("edtPesquisa"), QStringLiteral("edDV"), QStringLiteral("edAno"), QStringLiteral("edJ"),
         QStringLiteral("edTR"), QStringLiteral("edUO")},
        25, SeparadoresReferencia);
    edtPesquisa = referencia[0];
    edDV = referencia[1];
    edAno = referencia[2];
    edJ = referencia[3];
    edTR = referencia[4];
    edUO = referencia[5];
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    edJ->setText(instalacao.SegmentoJustica);
    edTR->setText(instalacao.CodigoTribunal);
    const auto botao = [&](const QString& nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(aba);
        b->setObjectName(nome);
        b->setText(texto);
        b->setToolTip(dica);
        linhaReferencia->addWidget(b);
        return b;
    };
    btnNumeracaoUnica = botao(QStringLiteral("btnNumeracaoUnica"), QStringLiteral("Nº Único"),
                              QStringLiteral("Pesquisar pela numeração nova (Ctrl + F1)"));
    btnNumeroAntigo = botao(QStringLiteral("btnNumeroAntigo"), QStringLiteral("Nº Antigo"),
                            QStringLiteral("Pesquisar pela numeação antiga (Ctrl + F2)"));
    btnFaqNumeracaoUnica = botao(QStringLiteral("btnFaqNumeracaoUnica"), QStringLiteral("?"),
                                 QStringLiteral("Dúvidas Frequentes - Numeração Única"));
    linhaReferencia->addStretch(1);
    grade->addLayout(linhaReferencia, 1, 1, 1, 2);
    intProcessoReferenciaId = new TwwDBEdit(aba, QStringLiteral("intProcessoReferenciaId"));
    intProcessoReferenciaId->hide();

    lblVara = new QLabel(QStringLiteral("Vara:"), aba);
    lblVara->setObjectName(QStringLiteral("lblVara"));
    intVaraId = new TwwDBLookupCombo(aba, QStringLiteral("intVaraId"));
    intVaraId->LookupField = QStringLiteral("intVaraId");
    intVaraId->Selected = {QStringLiteral("strVara\t40\tVara")};
    intVaraId->setMinimumWidth(300);
    grade->addWidget(lblVara, 2, 0);
    grade->addWidget(intVaraId, 2, 1);
    lblCartorio = new QLabel(QStringLiteral("Cartório:"), aba);
    lblCartorio->setObjectName(QStringLiteral("lblCartorio"));
    intCartorioId = new TwwDBLookupCombo(aba, QStringLiteral("intCartorioId"));
    intCartorioId->LookupField = QStringLiteral("intCartorioId");
    intCartorioId->Selected = {QStringLiteral("strCartorio\t40\tCartório")};
    intCartorioId->setMinimumWidth(300);
    grade->addWidget(lblCartorio, 3, 0);
    grade->addWidget(intCartorioId, 3, 1);

    lblMotivo = new QLabel(QStringLiteral("Motivo:"), aba);
    lblMotivo->setObjectName(QStringLiteral("lblMotivo"));
    strMotivo = new TwwDBRichEdit(aba, QStringLiteral("strMotivo"));
    strMotivo->setAcceptRichText(false);
    strMotivo->setMaximumHeight(90);
    grade->addWidget(lblMotivo, 4, 0, Qt::AlignTop);
    grade->addWidget(strMotivo, 4, 1, 1, 2);
    coluna->addStretch(1);

    for (QWidget* controle : std::initializer_list<QWidget*>{lblVara, intVaraId, lblCartorio, intCartorioId,
                                                             lblMotivo, strMotivo})
        controle->hide();
    ExibirNumeroReferencia(false);

    // The two hot keys, for the form's own window.
    AtalhoNumeracaoUnica = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
    AtalhoNumeracaoUnica->setObjectName(QStringLiteral("AtalhoNumeracaoUnica"));
    AtalhoNumeracaoUnica->setContext(Qt::WindowShortcut);
    AtalhoNumeroAntigo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2), this);
    AtalhoNumeroAntigo->setObjectName(QStringLiteral("AtalhoNumeroAntigo"));
    AtalhoNumeroAntigo->setContext(Qt::WindowShortcut);
}

void TFormCadastrarPeticaoInicial::LigarEventosDistribuicao() {
    AoTeclar(lkpTipoDistribuicaoId, [this](QKeyEvent* tecla) {
        return !tecla->text().isEmpty() && lkpTipoDistribuicaoIdKeyPress(tecla->text().at(0));
    });
    AoSair(lkpTipoDistribuicaoId, [this] { lkpTipoDistribuicaoIdExit(); });
    AoEntrar(intTipoDistribuicaoId, [this] { intTipoDistribuicaoIdEnter(); });
    connect(intTipoDistribuicaoId, &TwwDBLookupCombo::LookupValueMudou, this, [this] { intTipoDistribuicaoIdChange(); });
    AoSair(intTipoDistribuicaoId, [this] { intTipoDistribuicaoIdExit(); });
    AoSair(intProcessoReferenciaId, [this] { intProcessoReferenciaIdExit(); });
    AoEntrar(intVaraId, [this] { intVaraIdEnter(); });
    AoSair(intVaraId, [this] { intVaraIdExit(); });
    AoEntrar(intCartorioId, [this] { intCartorioIdEnter(); });
    AoSair(strMotivo, [this] { strMotivoExit(); });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
}

void TFormCadastrarPeticaoInicial::LimparDistribuicao() {
    intProcessoReferenciaId->clear();
    lkpTipoDistribuicaoId->clear();
    intTipoDistribuicaoId->SetLookupValue({});
    strMotivo->clear();
    intVaraId->SetLookupValue({});
    intCartorioId->SetLookupValue({});
}

// ---------------------------------------------------------------- the tab

void TFormCadastrarPeticaoInicial::TabDistribuicaoEnter() {
    DistribuicaoFeita = false;
    SqlVara->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    const QString competencia = intCompetenciaId->text().trimmed();
    if (competencia.isEmpty())
        SqlVara->ParamByName("intCompetenciaId").Clear();
    else
        SqlVara->ParamByName("intCompetenciaId") = competencia.toInt();
    ReabrirLookup(SqlVara, intVaraId);
    CarregarTiposDistribuicao();
}

void TFormCadastrarPeticaoInicial::CarregarTiposDistribuicao() {
    const QString competencia = intCompetenciaId->text().trimmed();
    Query varas(Sessao().Conexao,
                QStringLiteral("select Count(distinct intVaraId) as quantidade from tblcompetenciavara"
                               " where intCompetenciaId = :intCompetenciaId"
                               "   and intMunicipioComarcaId = :intMunicipioComarcaId"));
    varas.ParamByName("intCompetenciaId").DataType = TipoCampo::Inteiro;
    if (competencia.isEmpty())
        varas.ParamByName("intCompetenciaId").Clear();
    else
        varas.ParamByName("intCompetenciaId") = competencia.toInt();
    varas.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    varas.Open();
    const int quantidade = varas.FieldByName("quantidade").AsInteger();

    SqlTipoDistribuicao->Close();
    lkpTipoDistribuicaoId->clear();
    intTipoDistribuicaoId->SetLookupValue({});
    // Only fixed fragments go into the text.
    QString sql = QStringLiteral(
        "select distinct intTipoDistribuicaoId, strTipoDistribuicao from tblTipoDistribuicao"
        " where bolDistribuicao = 'S' ");
    if (quantidade > 1) {
        sql += competencia.toInt() == kCompetenciaInfancia ? QStringLiteral(" and intTipoDistribuicaoId not in (4) ")
                                                            : QStringLiteral(" and intTipoDistribuicaoId not in (4,3) ");
    } else if (quantidade == 1) {
        sql += QStringLiteral(" and intTipoDistribuicaoId in (4,2) ");
    } else {
        Salvar->setEnabled(false);
    }
    sql += QStringLiteral(" Order By strTipoDistribuicao");
    SqlTipoDistribuicao->setSql(sql);
    SqlTipoDistribuicao->Open();
    intTipoDistribuicaoId->DefinirConsulta(*SqlTipoDistribuicao);
}

QString TFormCadastrarPeticaoInicial::TipoDistribuicaoEscolhido() const {
    return intTipoDistribuicaoId->currentIndex() < 0 ? QString() : intTipoDistribuicaoId->LookupValue();
}

bool TFormCadastrarPeticaoInicial::lkpTipoDistribuicaoIdKeyPress(QChar Key) {
    if (Key != QChar(u'\r')) return false;
    intTipoDistribuicaoId->SetLookupValue(lkpTipoDistribuicaoId->text().trimmed());
    intTipoDistribuicaoIdChange();
    return true;
}

void TFormCadastrarPeticaoInicial::lkpTipoDistribuicaoIdExit() {
    const QString tipo = lkpTipoDistribuicaoId->text().trimmed();
    if (tipo.isEmpty()) return;
    intTipoDistribuicaoId->SetLookupValue(tipo);
    intTipoDistribuicaoIdChange();
}

void TFormCadastrarPeticaoInicial::intTipoDistribuicaoIdEnter() {
    intTipoDistribuicaoId->showPopup();
}

void TFormCadastrarPeticaoInicial::intTipoDistribuicaoIdChange() {
    lkpTipoDistribuicaoId->clear();
    const QString escolhido = TipoDistribuicaoEscolhido();
    const int tipo = escolhido.toInt();

    const bool dependencia = tipo == kTipoDependencia;
    lblProcessoReferencia->setVisible(dependencia);
    ExibirNumeroReferencia(dependencia);

    const bool dirigida = tipo == kTipoDirigida;
    for (QWidget* controle : std::initializer_list<QWidget*>{lblVara, intVaraId, lblCartorio, intCartorioId})
        controle->setVisible(dirigida);

    intProcessoReferenciaId->clear();
    strMotivo->clear();
    intVaraId->SetLookupValue({});
    intCartorioId->SetLookupValue({});

    const bool comMotivo = !escolhido.isEmpty() && tipo != kTipoSorteio && tipo != kTipoVaraUnica;
    lblMotivo->setVisible(comMotivo);
    strMotivo->setVisible(comMotivo);

    // A type that is no row of the list chooses nothing.
    if (escolhido.isEmpty()) return;
    lkpTipoDistribuicaoId->setText(escolhido);
    Salvar->setEnabled(true);
}

bool TFormCadastrarPeticaoInicial::ConferirTipoDistribuicao() {
    if (!TipoDistribuicaoEscolhido().isEmpty() && !intTipoDistribuicaoId->currentText().trimmed().isEmpty())
        return true;
    ShowMessage(QStringLiteral("Você deve selecionar um tipo de distribuição"));
    AtivarAba(AbaDistribuicao);
    intTipoDistribuicaoId->setFocus();
    return false;
}

void TFormCadastrarPeticaoInicial::intTipoDistribuicaoIdExit() {
    if (!Salvar->isEnabled()) return;
    if (ConferirTipoDistribuicao()) TipoDistribuicaoConfirmado = true;
}

std::optional<int> TFormCadastrarPeticaoInicial::VaraDoProcessoReferencia(const QString& id) {
    bool numero = false;
    const qint64 processo = id.toLongLong(&numero);
    if (!numero) return std::nullopt;
    SqlProcessoReferencia->Close();
    SqlProcessoReferencia->ParamByName("intProcessoId") = processo;
    SqlProcessoReferencia->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlProcessoReferencia->ParamByName("intCompetenciaId") = intCompetenciaId->text().trimmed().toInt();
    SqlProcessoReferencia->Open();
    std::optional<int> vara;
    if (!SqlProcessoReferencia->IsEmpty()) vara = SqlProcessoReferencia->FieldByName("intVaraId").AsInteger();
    SqlProcessoReferencia->Close();
    return vara;
}

void TFormCadastrarPeticaoInicial::intProcessoReferenciaIdExit() {
    const QString id = intProcessoReferenciaId->text().trimmed();
    if (id.isEmpty() || VaraDoProcessoReferencia(id)) return;
    MensagemInformacao(QStringLiteral(
        "Não existe nenhum processo com este número ou o processo referência possui outra competência!\r"
        "Por favor digite um número de processo válido!"));
    intProcessoReferenciaId->setFocus();
}

void TFormCadastrarPeticaoInicial::intVaraIdEnter() {
    intVaraId->showPopup();
}

void TFormCadastrarPeticaoInicial::intVaraIdExit() {
    SqlCartorio->ParamByName("intCompetenciaId") = intCompetenciaId->text().trimmed().toInt();
    SqlCartorio->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlCartorio->ParamByName("intVaraId") = intVaraId->LookupValue().toInt();
    ReabrirLookup(SqlCartorio, intCartorioId);
}

void TFormCadastrarPeticaoInicial::intCartorioIdEnter() {
    intCartorioId->showPopup();
}

void TFormCadastrarPeticaoInicial::strMotivoExit() {
    // Leaving the motive because "Distribuir" runs is no reason to ask.
    if (!DistribuicaoFeita && !distribuindo_) ConfirmarDistribuicao();
}

void TFormCadastrarPeticaoInicial::ConfirmarDistribuicao() {
    if (Confirmar(QStringLiteral("Deseja distribuir?"))) SalvarClick();
}

// ---------------------------------------------------------------- distributing

bool TFormCadastrarPeticaoInicial::AvisoAmbientalAceito() {
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    const QString& comarcas = instalacao.ComarcasAvisoAmbiental;
    const QString& competencia = instalacao.CompetenciaAvisoAmbiental;
    const QString& texto = instalacao.TextoAvisoAmbiental;
    if (comarcas.isEmpty() || competencia.isEmpty() || texto.isEmpty()) return true;
    const QString comarca = QStringLiteral("%1").arg(Sessao().ComarcaId, 3, 10, QChar(u'0'));
    bool listada = false;
    for (const QString& item : comarcas.split(u'-')) listada = listada || item.trimmed() == comarca;
    if (!listada || intCompetenciaId->text().trimmed() != competencia) return true;
    return Confirmar(texto);
}

QString TFormCadastrarPeticaoInicial::IdProcessoReferencia() {
    const QString primeiro = edtPesquisa->text().trimmed();
    if (!ReferenciaEmModoNumeroUnico()) return primeiro;
    if (primeiro.isEmpty()) return {};
    const QString sequencial = primeiro.rightJustified(7, u'0');
    QString origem = edUO->text().trimmed();
    while (origem.size() > 1 && origem.startsWith(u'0')) origem.remove(0, 1);
    return Sessao().BuscarIdProcesso(sequencial, edDV->text().trimmed(), edAno->text().trimmed(), origem);
}

void TFormCadastrarPeticaoInicial::SalvarClick() {
    // One distribution at a time: leaving the motive, or F3 pressed again
    // while this one runs, does not start another.
    if (distribuindo_) return;
    TSessao& sessao = Sessao();
    Conexao& conexao = sessao.Conexao;

    // The pending exit handlers of the control being left run first.
    distribuindo_ = true;
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    distribuindo_ = false;

    const auto recusar = [this](TipoMensagem tipo, const QString& texto, int aba, QWidget* foco) {
        switch (tipo) {
            case TipoMensagem::Erro: ::MensagemErro(texto); break;
            case TipoMensagem::Aviso: MensagemAviso(texto); break;
            case TipoMensagem::Informacao: MensagemInformacao(texto); break;
            default: ShowMessage(texto); break;
        }
        if (aba >= 0) AtivarAba(aba);
        if (foco) foco->setFocus();
    };

    if (intClassificacaoId->text().trimmed().isEmpty()) {
        recusar(TipoMensagem::Erro, QStringLiteral("Você deve selecionar uma classe"), -1, nullptr);
        return;
    }
    if (IntMunicipioTermoId->LookupValue().trimmed().isEmpty()) {
        recusar(TipoMensagem::Aviso, QStringLiteral("Por favor, selecione o termo do processo."), AbaProcesso,
                IntMunicipioTermoId);
        return;
    }
    if (!btnChecarProcessoNumeroUnico->isHidden() && btnChecarProcessoNumeroUnico->isEnabled()) {
        recusar(TipoMensagem::Aviso,
                QStringLiteral("Por favor, confirme a numeração única digitada para o processo oriundo de outra "
                               "comarca\re, em seguida, clique no botão \"validar\", ao lado."),
                AbaProcesso, edPesquisa2);
        return;
    }
    // The type is checked again unless the list was just left with one.
    if (!TipoDistribuicaoConfirmado && !ConferirTipoDistribuicao()) return;
    TipoDistribuicaoConfirmado = false;
    if (!Arvore->ClasseValidaSelecionada()) {
        recusar(TipoMensagem::Simples, QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
                AbaClassificacao, tv1);
        return;
    }
    if (!AvisoAmbientalAceito()) return;

    distribuindo_ = true;
    CursorEspera cursor;
    Salvar->setEnabled(false);
    MensagemErro.clear();
    intPeticaoInicialId->setText(QStringLiteral("0"));
    // From here on every way out but a success gives "Distribuir" back.
    bool distribuido = false;
    const auto aoSair = qScopeGuard([&] {
        distribuindo_ = false;
        if (!distribuido) Salvar->setEnabled(true);
    });

    try {
        if (!VerificarCamposObrigatorios()) return;
        // Office hours are judged when the petition starts and again by the
        // server's clock now: a petition kept open across the closing time
        // is not distributed after it.
        if (!DentroExpediente || !DentroDoExpediente(conexao, sessao.ComarcaId)) {
            recusar(TipoMensagem::Simples, QStringLiteral("A data da distribuição não é valida."), -1, nullptr);
            return;
        }
        int boletoId = BoletoIdParaDistribuicao();
        if (DataServidor.time() < QTime(18, 0)) {
            Query agora(conexao, QStringLiteral("select getdate() as datasistema"));
            agora.Open();
            DataServidor = agora.FieldByName("datasistema").AsDateTime();
        }

        const int tipo = TipoDistribuicaoEscolhido().toInt();
        if (tipo != kTipoSorteio && tipo != kTipoVaraUnica && strMotivo->toPlainText().size() < kMotivoMinimo) {
            recusar(TipoMensagem::Informacao, QStringLiteral("Por favor informe o motivo da distribuição!"),
                    AbaDistribuicao, strMotivo);
            return;
        }
        if (bolComarcaOrigem->isChecked()) {
            if (intNumeroProcesso->text().trimmed().isEmpty()) {
                recusar(TipoMensagem::Informacao, QStringLiteral("Preencha o número do processo de origem"),
                        AbaProcesso, intNumeroProcesso);
                return;
            }
            if (intMunicipioComarcaOrigemId->LookupValue().isEmpty()) {
                recusar(TipoMensagem::Informacao, QStringLiteral("Selecione a comarca de origem"), AbaProcesso,
                        intMunicipioComarcaOrigemId);
                return;
            }
            if (IntMunicipioTermoOrigemId->LookupValue().isEmpty()) {
                recusar(TipoMensagem::Informacao, QStringLiteral("Selecione o termo de origem"), AbaProcesso,
                        IntMunicipioTermoOrigemId);
                return;
            }
        }
        const bool comCartaPrecatoria = AbaVisivel(AbaCartaPrecatoria);
        const bool comInquerito = AbaVisivel(AbaInquerito);
        if (comCartaPrecatoria && strNumeroCartaPrecatoria->text().trimmed().isEmpty()) {
            recusar(TipoMensagem::Simples, QStringLiteral("Informe o nº da carta precatória"), AbaCartaPrecatoria,
                    strNumeroCartaPrecatoria);
            return;
        }
        if (comInquerito && strNumeroInquerito->text().trimmed().isEmpty()) {
            recusar(TipoMensagem::Simples, QStringLiteral("Informe o nº do inquérito"), AbaInquerito,
                    strNumeroInquerito);
            return;
        }
        if (!VerificarBoletoNaDistribuicao()) return;

        if (tipo == kTipoDependencia) {
            const QString referencia = IdProcessoReferencia();
            if (referencia.isEmpty()) {
                recusar(TipoMensagem::Simples,
                        QStringLiteral("Distribuição por Dependencia!\rPor favor digite um número do processo "
                                       "referencia!"),
                        AbaDistribuicao, edtPesquisa);
                return;
            }
            if (!VaraDoProcessoReferencia(referencia)) {
                recusar(TipoMensagem::Simples,
                        QStringLiteral("Não existe nenhum processo com este número!\rPor favor digite um número de "
                                       "processo válido!"),
                        AbaDistribuicao, edtPesquisa);
                return;
            }
            intProcessoReferenciaId->setText(QString::number(referencia.toLongLong()));
        }

        // The online slip, the case and everything the procedure writes are
        // one transaction: a distribution that fails or is refused leaves no
        // slip behind.
        conexao.Executar(QStringLiteral("BEGIN"));
        if (DeveRegistrarBoletoInternet()) boletoId = RegistrarBoletoInternet();

        EntradaDistribuicao entrada;
        entrada.Abertura = DataServidor;
        entrada.MunicipioComarcaID = intMunicipioComarcaId->text();
        entrada.ParteAtiva = strParteAtiva->text();
        entrada.AdvogadoParteAtiva = strAdvogadoParteAtiva->text();
        entrada.PartePassiva = strPartePassiva->text();
        entrada.Observacao = strObservacao->toPlainText();
        entrada.QuantidadeDocumentos = QString::number(intQuantidadeDocumentos->value());
        entrada.Volumes = QString::number(intVolumes->value());
        entrada.BoletoID = boletoId;
        entrada.ValorAcao = monValorAcao->text();
        entrada.Plantao = bolPlantao->isChecked();
        entrada.DataPlantao = dtaPlantao->text();
        entrada.AssistenciaJudiciaria = bolAssistenciaJudiciaria->isChecked();
        entrada.ParteIsentaCustas = bolParteIsentaCustas->isChecked();
        entrada.SegredoJustica = bolSegredoJustica->isChecked();
        entrada.ClassificacaoID = intClassificacaoId->text();
        entrada.Excepcional = false;
        entrada.SetorID = sessao.SetorId;
        entrada.ComarcaOrigem = bolComarcaOrigem->isChecked();
        entrada.DataPagamento = dtaPagamento->text();
        // The letter's and the inquiry's data go only with a class that asks
        // for them: what was typed for a class chosen before stays behind.
        if (comCartaPrecatoria) {
            entrada.MunicipioCartaPrecatoriaID = intMunicipioCartaPrecatoriaId->LookupValue();
            entrada.Expedicao = dtaExpedicao->text();
            entrada.NumeroCartaPrecatoria = strNumeroCartaPrecatoria->text();
            entrada.Deprecante = strDeprecante->text();
            entrada.PrazoCumprimento = QString::number(strPrazoCumprimento->value());
        }
        if (comInquerito) {
            entrada.DistritoPolicialID = intDistritoPolicialId->LookupValue();
            entrada.DataInquerito = dtaInquerito->text();
            entrada.dtaFato = dtaFato->text();
            entrada.strOrigem = strOrigem->text();
            entrada.NumeroInquerito = strNumeroInquerito->text();
        }
        entrada.TipoDistribuicao = TipoDistribuicaoEscolhido();
        entrada.ProcessoIDOriginal = intNumeroProcesso->text();
        entrada.MunicipioComarcaIDOriginal = intMunicipioComarcaOrigemId->LookupValue();
        entrada.MunicipioTermoIDOriginal = IntMunicipioTermoOrigemId->LookupValue();
        entrada.ProcessoReferenciaID = intProcessoReferenciaId->text();
        entrada.VaraID = intVaraId->LookupValue();
        entrada.SecretariaID = intCartorioId->LookupValue();
        entrada.Motivo = strMotivo->toPlainText();
        entrada.RedistribuicaoNormal = false;
        entrada.DistribuicaoouRedistribuicao = true;
        entrada.NumeroProcessoAntigo = strNumeroProcessoAntigo->text();
        entrada.CompetenciaId = intCompetenciaId->text();
        entrada.ClasseCNJId = intClasseCNJId->text();
        entrada.UsuarioId = sessao.UsuarioId;
        entrada.ReuPreso = bolReuPreso->isChecked();
        entrada.intParteAutorId = intParteAutorId->text();
        entrada.intAdvogadoAutorId = intAdvogadoAutorId->text();
        entrada.intParteReuId = intParteReuId->text();
        entrada.strNumeroUnico = NumeroUnicoOrigem();
        entrada.intMunicipioTermoId = IntMunicipioTermoId->LookupValue();
        entrada.JuizExcluidoId = 0;

        const std::unique_ptr<Query> resultado = ExecutarDistribuicao(conexao, entrada);
        // A batch that broke the transaction is rolled back and reported.
        if (conexao.TransacaoComErro() && sessao.TratarErroTransacao(kTagSalvar, QString())) return;
        if (!resultado)
            throw std::runtime_error("O procedimento de distribuição não devolveu o resultado.");

        const int erro = resultado->FieldByName("intErro").AsInteger();
        MensagemErro = resultado->FieldByName("MSG").AsString();
        if (MensagemErro.isEmpty()) {
            sessao.ComitarTransacoes();
            const int novoProcesso = resultado->FieldByName("intProcessoId").AsInteger();
            MensagemErro.clear();
            distribuido = true;
            {
                auto resultadoForm = TFormModelo::Criar<TFormResultadoDistribuicao>(this);
                resultadoForm->SqlProcesso.Close();
                resultadoForm->SqlProcesso.Params(0) = novoProcesso;
                resultadoForm->SqlProcesso.Params(1) = sessao.ComarcaId;
                resultadoForm->SqlProcesso.Open();
                resultadoForm->Label20->setVisible(bolSegredoJustica->isChecked());
                resultadoForm->lblReuPreso->setVisible(bolReuPreso->isChecked());
                QApplication::restoreOverrideCursor();
                resultadoForm->exec();
                QApplication::setOverrideCursor(Qt::WaitCursor);
            }
            intPeticaoInicialId->setText(QString::number(novoProcesso));
            if (objectName() == QLatin1String("FormCadastrarPeticaoInicial")) InserirClick();
            DistribuicaoFeita = true;
        } else {
            conexao.Executar(QStringLiteral("ROLLBACK"));
            ShowMessage(QStringLiteral("Não foi possível distribuir o processo!\rErro N.:") + QString::number(erro) +
                        QStringLiteral("\r") + MensagemErro + QStringLiteral("\r") +
                        QStringLiteral(" Por favor, tente novamente."));
        }
        Arvore->Limpar();
        strValor->clear();
    } catch (const std::exception& excecao) {
        DistribuicaoFeita = false;
        distribuido = false;
        // The transaction check rolls back whatever was left open.
        sessao.TratarErroTransacao(kTagSalvar, MensagemDaExcecao(excecao));
    }
}

// ---------------------------------------------------------------- protocol

void TFormCadastrarPeticaoInicial::ImprimirClick() {
    TFormSelecionaProcesso dialogo(this);
    dialogo.ImprimirDireto = true;
    dialogo.exec();
    if (dialogo.Cancelado) return;
    // The custody mark by the case's parties in custody; a failure to print
    // is told, not dropped.
    dialogo.ImprimirProtocolo({true, QStringLiteral("Sec. de Vara")});
}
