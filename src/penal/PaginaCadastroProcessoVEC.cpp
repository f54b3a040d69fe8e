/*
 * Lays out the registration page of a case and moves its values between the controls and a
 * DadosProcessoVEC. The constructor builds the controls and wires the rules between flags;
 * AbrirListas then loads the three lookup lists, Limpar blanks the page, Mostrar fills it from a
 * record and Ler copies it back. Setting a flag from code runs the same handlers as a click, so
 * the order of assignments in Limpar and Mostrar matters. Nothing is validated or saved here.
 */
#include "penal/PaginaCadastroProcessoVEC.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"

using namespace instauracao_vec;

namespace {

const QString kSqlCrimes =
    QStringLiteral("select intCrimeId, strCrime from tblCrime order by strCrime");

const QString kSqlRegimes = QStringLiteral(
    "select intRegimePenaId, strRegimePena from tblRegimePena order by strRegimePena");

// Limited to one municipality, whose id AbrirListas sets from the session before each opening.
const QString kSqlInstituicoes = QStringLiteral(
    "select intInstituicaoId, strRazaoSocial from tblInstituicao"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strRazaoSocial");

// The validator belongs to the field and is freed with it. It restrains typing only: setText
// bypasses it, and unfinished input such as a lone "-" can stay in the field.
TwwDBEdit* Numero(QWidget* pai, const char* nome) {
    auto* campo = new TwwDBEdit(pai, QString::fromLatin1(nome));
    campo->setValidator(new QIntValidator(-9999, 99999, campo));
    return campo;
}

// Blank or unfinished text gives 0, so a caller that must tell blank from zero has to look at the
// text itself, as Ler does for the days of fine.
int Inteiro(const TwwDBEdit* campo) {
    return campo->text().trimmed().toInt();
}

}  // namespace

TPaginaCadastroProcessoVEC::TPaginaCadastroProcessoVEC(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsCadastro"));
    QWidget* pagina = this;
    auto* g = new QGridLayout(pagina);
    // Builds a lookup on its own row of the page grid, with the caption serving both as label and
    // as the list's column title. It captures the page and its grid, which is why the
    // institution's lookup, inside a group box, is built by hand.
    const auto lista = [&](int linha, const char* rotulo, const char* nome, const char* chave,
                           const char* coluna) {
        auto* l = new TwwDBLookupCombo(pagina, QString::fromLatin1(nome));
        l->LookupField = QString::fromLatin1(chave);
        l->Selected = {QString::fromLatin1(coluna) + QStringLiteral("\t30\t") +
                       QString::fromUtf8(rotulo)};
        LinhaRotulada(g, linha, 0, new QLabel(QString::fromUtf8(rotulo), pagina), l, 5);
        return l;
    };
    intCrimeId = lista(0, "Crime:", "intCrimeId", "intCrimeId", "strCrime");
    g->addWidget(new QLabel(QStringLiteral("Pena:"), pagina), 1, 0);
    intPenaAno = Numero(pagina, "intPenaAno");
    intPenaMes = Numero(pagina, "intPenaMes");
    intPenaDia = Numero(pagina, "intPenaDia");
    int coluna = 1;
    // The counter advances twice per turn, once for the field and once for its unit: "Anos" takes
    // columns 1 and 2, "Meses" 3 and 4, "Dias" 5 and 6.
    for (auto [campo, rotulo] : {std::pair{intPenaAno, "Anos"}, std::pair{intPenaMes, "Meses"},
                                 std::pair{intPenaDia, "Dias"}}) {
        g->addWidget(campo, 1, coluna++);
        g->addWidget(new QLabel(QString::fromLatin1(rotulo), pagina), 1, coluna++);
    }
    intRegimePenaId =
        lista(2, "Regime Pena:", "intRegimePenaId", "intRegimePenaId", "strRegimePena");
    g->addWidget(new QLabel(QStringLiteral("Data de Cumprimento da Pena:"), pagina), 3, 0);
    g->addWidget(new QLabel(QStringLiteral("Prisão ou Último Trânsito em Julgado:"), pagina), 3, 1,
                 1, 2);
    dtaInicioPena = new TwwDBDateTimePicker(pagina, QStringLiteral("dtaInicioPena"));
    dtaTerminoPena = new TwwDBDateTimePicker(pagina, QStringLiteral("dtaTerminoPena"));
    g->addWidget(dtaInicioPena, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("a"), pagina), 3, 4);
    g->addWidget(dtaTerminoPena, 3, 5);
    // The object name is the column's name, while the text may have accents and is read as UTF-8.
    // The parent is a parameter because some flags live inside the group boxes.
    const auto marca = [](QWidget* pai, const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), pai);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    bolPreso = marca(pagina, "bolPreso", "Preso ?");
    bolForagido = marca(pagina, "bolForagido", "Foragido ?");
    bolPrisaoDomiciliar = marca(pagina, "bolPrisaoDomiciliar", "Prisão Domiciliar ?");
    bolSuspensaoCondicionalProcesso =
        marca(pagina, "bolSuspensaoCondicionalProcesso", "Suspensão Condicional da Pena ?");
    bolLivramentoCondicional =
        marca(pagina, "bolLivramentoCondicional", "Livramento Condicional ?");
    coluna = 0;
    // Three flags to a row, each two columns wide: the first goes to row 4, column 0, the fourth
    // to row 5, column 0, and the fifth to row 5, column 2. The increment follows the comma so
    // that both positions use the same value.
    for (QCheckBox* c : {bolPreso, bolForagido, bolPrisaoDomiciliar,
                         bolSuspensaoCondicionalProcesso, bolLivramentoCondicional})
        g->addWidget(c, 4 + coluna / 3, coluna % 3 * 2, 1, 2), ++coluna;

    // These controls are children of the box, not directly of the page; a search for the page's
    // children must be recursive to reach them.
    auto* alternativa = new QGroupBox(QStringLiteral("Pena Alternativa"), pagina);
    auto* ga = new QGridLayout(alternativa);
    bolPenaAlternativaMulta = marca(alternativa, "bolPenaAlternativaMulta", "Multa");
    ga->addWidget(bolPenaAlternativaMulta, 0, 0);
    intDiasMulta = Numero(alternativa, "intDiasMulta");
    lblDiasMulta = new QLabel(QStringLiteral("Dias/Multa:"), alternativa);
    lblDiasMulta->setObjectName(QStringLiteral("lblDiasMulta"));
    LinhaRotulada(ga, 0, 1, lblDiasMulta, intDiasMulta);
    bolPenaAlternativaServicos =
        marca(alternativa, "bolPenaAlternativaServicos", "Prestação de Serviços");
    bolPenaAlternativaFimSemana =
        marca(alternativa, "bolPenaAlternativaFimSemana", "Limitação de Fim de Semana");
    bolPenaAlternativaInterdicaoDireito =
        marca(alternativa, "bolPenaAlternativaInterdicaoDireito", "Interdição de Direito");
    bolPenaAlternativaPecunia = marca(alternativa, "bolPenaAlternativaPecunia", "Pecúnia");
    ga->addWidget(bolPenaAlternativaServicos, 1, 0);
    ga->addWidget(bolPenaAlternativaFimSemana, 1, 1);
    ga->addWidget(bolPenaAlternativaInterdicaoDireito, 2, 0);
    ga->addWidget(bolPenaAlternativaPecunia, 2, 1);
    intInstituicaoId = new TwwDBLookupCombo(alternativa, QStringLiteral("intInstituicaoId"));
    intInstituicaoId->LookupField = QStringLiteral("intInstituicaoId");
    intInstituicaoId->Selected = {QStringLiteral("strRazaoSocial\t40\tEntidade")};
    LinhaRotulada(ga, 3, 0, new QLabel(QStringLiteral("Entidade:"), alternativa), intInstituicaoId,
                  3);
    g->addWidget(alternativa, 6, 0, 1, 4);

    auto* medida = new QGroupBox(QStringLiteral("Medida de Segurança"), pagina);
    auto* gm = new QVBoxLayout(medida);
    bolMedidaSegurancaTratamentoAmbulatorial =
        marca(medida, "bolMedidaSegurancaTratamentoAmbulatorial", "Tratamento Ambulatorial");
    bolMedidaSegurancaInternacao = marca(medida, "bolMedidaSegurancaInternacao", "Internação");
    gm->addWidget(bolMedidaSegurancaTratamentoAmbulatorial);
    gm->addWidget(bolMedidaSegurancaInternacao);
    g->addWidget(medida, 6, 4, 1, 2);

    g->addWidget(new QLabel(QStringLiteral("Observações:"), pagina), 7, 0);
    strObservacao = new TMemo(pagina, QStringLiteral("strObservacao"));
    g->addWidget(strObservacao, 8, 0, 1, 6);
    // Gives spare height to the observations instead of spreading it over the rows of fields.
    g->setRowStretch(8, 1);
    SBCadastro = BotaoTexto(pagina, QStringLiteral("SBCadastro"), QStringLiteral("Avançar (F9)"));
    g->addWidget(SBCadastro, 9, 5);

    Conexao& conexao = Sessao().Conexao;
    // The queries are created here but filled later: the lists have no rows until AbrirListas
    // runs.
    SqlCrimes = new TADOQuery(this, QStringLiteral("SqlCrimes"), conexao, kSqlCrimes);
    SqlRegimes = new TADOQuery(this, QStringLiteral("SqlRegimes"), conexao, kSqlRegimes);
    SqlInstituicoes =
        new TADOQuery(this, QStringLiteral("SqlInstituicoes"), conexao, kSqlInstituicoes);
    for (TADOQuery* q : {SqlCrimes, SqlRegimes, SqlInstituicoes}) q->Tag = 1;

    // The exclusive pairs of flags; no fine, no days of fine.
    const auto exclusivos = [this](QCheckBox* a, QCheckBox* b) {
        // Clearing the partner makes it emit toggled(false), which its own handler ignores, so the
        // two can't call each other endlessly. Both flags may be off; just both on is ruled out.
        // The pointers are captured by value because these handlers outlive the helper's
        // parameters.
        connect(a, &QCheckBox::toggled, this, [b](bool marcado) {
            if (marcado) b->setChecked(false);
        });
        connect(b, &QCheckBox::toggled, this, [a](bool marcado) {
            if (marcado) a->setChecked(false);
        });
    };
    exclusivos(bolPreso, bolForagido);
    exclusivos(bolMedidaSegurancaTratamentoAmbulatorial, bolMedidaSegurancaInternacao);
    connect(bolPenaAlternativaMulta, &QCheckBox::toggled, this, [this] { AtualizarMulta(); });
    // No toggle has happened yet, so the initial look is set by hand: the flag starts unchecked,
    // and the days start disabled.
    AtualizarMulta();
}

// Safe to repeat: each query is closed and opened again, so the lists pick up rows changed since
// the last call.
void TPaginaCadastroProcessoVEC::AbrirListas() {
    SqlInstituicoes->Close();
    // Must be set before the loop opens the query, or the institutions would be filtered by an old
    // or missing municipality.
    SqlInstituicoes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    for (auto [consulta, lista] :
         {std::pair{SqlCrimes, intCrimeId}, std::pair{SqlRegimes, intRegimePenaId},
          std::pair{SqlInstituicoes, intInstituicaoId}}) {
        consulta->Close();
        consulta->Open();
        // Handed over after Open, so the list is given a query that already has its rows.
        lista->DefinirConsulta(*consulta);
    }
}

// Puts the page in the state of a new case; the rows loaded into the lists stay.
void TPaginaCadastroProcessoVEC::Limpar() {
    for (TwwDBLookupCombo* l : {intCrimeId, intRegimePenaId, intInstituicaoId})
        l->SetLookupValue(QString());
    for (TwwDBDateTimePicker* d : {dtaInicioPena, dtaTerminoPena}) d->Limpar();
    // The search is recursive and so includes the flags inside both group boxes. A checkbox added
    // to the page later will be cleared here without further change.
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    // The penalty's parts go back to "0" but the days of fine to blank, because Ler stores a blank
    // there as no value.
    for (TwwDBEdit* c : {intPenaAno, intPenaMes, intPenaDia}) c->setText(QStringLiteral("0"));
    // Not redundant with AtualizarMulta: Mostrar can leave days in the field with the fine
    // unchecked, and then unchecking it again emits no signal.
    intDiasMulta->clear();
    strObservacao->clear();
}

// Overwrites the page's values, so no call to Limpar is needed first.
void TPaginaCadastroProcessoVEC::Mostrar(const DadosProcessoVEC& d) {
    // Ids of zero or less mean nothing chosen and clear the list; showing "0" would look for a row
    // with that key.
    const auto escolher = [](TwwDBLookupCombo* lista, int id) {
        lista->SetLookupValue(id > 0 ? QString::number(id) : QString());
    };
    escolher(intCrimeId, d.CrimeId);
    escolher(intRegimePenaId, d.RegimePenaId);
    escolher(intInstituicaoId, d.InstituicaoId);
    intPenaAno->setText(QString::number(d.PenaAno));
    intPenaMes->setText(QString::number(d.PenaMes));
    intPenaDia->setText(QString::number(d.PenaDia));
    dtaInicioPena->SetDate(d.InicioPena);
    dtaTerminoPena->SetDate(d.TerminoPena);
    // The exclusive pairs act during this loop too. If a record had both Preso and Foragido set,
    // checking the second would uncheck the first, so the later of the pair wins; the same goes
    // for Internacao over TratamentoAmbulatorial.
    for (auto [marca, valor] :
         {std::pair{bolPreso, d.Preso}, std::pair{bolForagido, d.Foragido},
          std::pair{bolPrisaoDomiciliar, d.PrisaoDomiciliar},
          std::pair{bolSuspensaoCondicionalProcesso, d.SuspensaoCondicional},
          std::pair{bolLivramentoCondicional, d.LivramentoCondicional},
          std::pair{bolMedidaSegurancaTratamentoAmbulatorial, d.TratamentoAmbulatorial},
          std::pair{bolMedidaSegurancaInternacao, d.Internacao},
          std::pair{bolPenaAlternativaPecunia, d.Pecunia},
          std::pair{bolPenaAlternativaServicos, d.Servicos},
          std::pair{bolPenaAlternativaInterdicaoDireito, d.InterdicaoDireito},
          std::pair{bolPenaAlternativaFimSemana, d.FimSemana},
          std::pair{bolPenaAlternativaMulta, d.Multa}})
        marca->setChecked(valor);
    // After the fine's flag, which empties the days when unchecked.
    intDiasMulta->setText(d.DiasMulta ? QString::number(*d.DiasMulta) : QString());
    strObservacao->setPlainText(d.Observacao);
}

// The reverse of Mostrar. It writes just the fields this page shows and leaves the rest of `d` as
// it was, so the caller can pass a record partly filled elsewhere.
void TPaginaCadastroProcessoVEC::Ler(DadosProcessoVEC& d) const {
    // A cleared list gives text that toInt turns into 0, the same "nothing chosen" that Mostrar
    // understands.
    d.CrimeId = intCrimeId->LookupValue().toInt();
    d.RegimePenaId = intRegimePenaId->LookupValue().toInt();
    d.PenaAno = Inteiro(intPenaAno);
    d.PenaMes = Inteiro(intPenaMes);
    d.PenaDia = Inteiro(intPenaDia);
    d.InicioPena = dtaInicioPena->Date().date();
    d.TerminoPena = dtaTerminoPena->Date().date();
    d.Preso = bolPreso->isChecked();
    d.Foragido = bolForagido->isChecked();
    d.PrisaoDomiciliar = bolPrisaoDomiciliar->isChecked();
    d.SuspensaoCondicional = bolSuspensaoCondicionalProcesso->isChecked();
    d.LivramentoCondicional = bolLivramentoCondicional->isChecked();
    d.TratamentoAmbulatorial = bolMedidaSegurancaTratamentoAmbulatorial->isChecked();
    d.Internacao = bolMedidaSegurancaInternacao->isChecked();
    d.Pecunia = bolPenaAlternativaPecunia->isChecked();
    d.Servicos = bolPenaAlternativaServicos->isChecked();
    d.InterdicaoDireito = bolPenaAlternativaInterdicaoDireito->isChecked();
    d.FimSemana = bolPenaAlternativaFimSemana->isChecked();
    d.Multa = bolPenaAlternativaMulta->isChecked();
    // Reset first, so a value already in `d` doesn't survive a blank field. Blank stays without a
    // value, while a typed "0" is kept as zero.
    d.DiasMulta.reset();
    if (!intDiasMulta->text().trimmed().isEmpty()) d.DiasMulta = Inteiro(intDiasMulta);
    d.InstituicaoId = intInstituicaoId->LookupValue().toInt();
    d.Observacao = strObservacao->Text();
}

// Brings the days of fine in line with the fine's flag; run at construction and at each toggle.
void TPaginaCadastroProcessoVEC::AtualizarMulta() {
    // Days of fine only with a fine.
    const bool multa = bolPenaAlternativaMulta->isChecked();
    // Days already typed are lost when the fine is unchecked, and checking it again brings back an
    // empty field. Without this, Ler would still collect days from a disabled field.
    if (!multa) intDiasMulta->clear();
    intDiasMulta->setEnabled(multa);
    DefinirCor(intDiasMulta, multa ? QColor(Qt::white) : clMoneyGreen);
    // font() gives the label's font for reading only, so a copy is changed and set back; bold
    // marks the caption while the field is in use.
    QFont fonte = lblDiasMulta->font();
    fonte.setBold(multa);
    lblDiasMulta->setFont(fonte);
}
