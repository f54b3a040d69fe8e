// The exceptional registration as the clerk walks it: the opening date and
// the old number judged when they are left, the first page's checks, the
// pages a class asks for, the types the competence's courts allow, the
// periods that admit a date, and the distribution that keeps only the date
// and the old number for the next case.

#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>
#include <functional>
#include <vector>

#include "framework/ArvoreClasses.h"
#include "intake/AudienciaAposDistribuicao.h"
#include "intake/FormCadastrarProcessoExcepcional.h"
#include "support/AmbientePeticao.h"

namespace {

using E = TFormCadastrarProcessoExcepcional;

const QString kForaDoPeriodo = QStringLiteral(
    "O processo não pode ser cadastrado como excepcional. Data de Abertura não Pertence a um "
    "Período Excepcional");

// Vila Quiraz, as its demonstration data holds it: a registration period ('P') in January
// 2021, an update period ('A') in June 2021 and a period of the criminal court (2) in the
// first half of February 2021.
class ProcessoExcepcionalTest : public AmbientePeticao<E> {
  protected:
    // The registry office's menu opens the exceptional registration.
    void EntrarNoPerfil() override { EntrarComo(kEscrivao); }

    void SetUp() override {
        AmbientePeticao<E>::SetUp();
        if (HasFatalFailure()) return;
        sessao->VarasDistribuicaoExterna = QStringLiteral("0");
        Abrir();
        Mensagens();
    }

    // A test that installs the hearing form's opener leaves none behind.
    void TearDown() override {
        AudienciaAposDistribuicao::AbrirAudiencia = nullptr;
        AmbientePeticao<E>::TearDown();
    }

    // A new case with its date and old number, both parties by name and a lawyer without
    // registration, the district's seat as its term.
    void Preencher(const QString& abertura, const QString& antigo = QString()) {
        form->InserirClick();
        form->dtaAbertura->setText(abertura);
        form->StrNumeroProcessoExcepcional->setText(antigo);
        form->Geral->Partes->bolAdvogadoNaoCadastrado->setChecked(true);
        form->Geral->Partes->strAdvogadoParteAtiva->setText(
            QStringLiteral("ADVOGADA SEM CADASTRO"));
        form->Geral->Partes->strParteAtiva->setText(QStringLiteral("AUTORA EXCEPCIONAL"));
        form->Geral->Partes->strPartePassiva->setText(QStringLiteral("RÉU EXCEPCIONAL"));
        form->Geral->IntMunicipioTermoId->SetLookupValue(QString::number(sessao->ComarcaId));
    }

    // Filled, classified and on the distribution page.
    void AteDistribuicao(const QString& abertura, const QString& antigo, int competencia,
                         int classe) {
        Preencher(abertura, antigo);
        form->SBProcessoClick();
        Classificar(competencia, classe);
        form->SBClassificacaoClick();
    }

    QStringList TiposOferecidos() const {
        QStringList ids;
        for (const QStringList& linha : form->Distribuicao->intTipoDistribuicaoId->Linhas().Linhas)
            ids.append(linha.value(0));
        ids.sort();
        return ids;
    }

    // The bailiffs the list offers, by id.
    QStringList Oficiais() const {
        QStringList ids;
        for (const QStringList& linha : form->intOficialJusticaId->Linhas().Linhas)
            ids.append(linha.value(0));
        return ids;
    }

    bool Visivel(int aba) const { return form->PagPeticaoInicial->isTabVisible(aba); }
    int Processos() { return Contar(QStringLiteral("select count(*) from tblProcesso")); }
};

TEST_F(ProcessoExcepcionalTest, NumeroAntigoJulgadoAoSair) {
    struct Caso {
        const char* abertura;
        const char* antigo;
        QStringList mensagens;
        bool aceito;
    };
    const QString invalido =
        QStringLiteral("Informe um número válido para o processo excepcional.");
    const std::vector<Caso> casos = {
        {"15/01/2021", "11800", {invalido}, false},
        {"15/01/2021", "12021", {}, true},
        // Range and year pass; the date lies in no period, which is told and does not stop.
        {"15/03/2011", "12011", {kForaDoPeriodo}, true},
        {"15/01/2021",
         "52100",
         {QStringLiteral("O Ano no número do processo excepcional esta incorreto. Verifique.")},
         false},
        {"15/01/2021",
         "12020",
         {QStringLiteral(
             "Ano de Abertura diferente do Ano no número do processo excepcional. Verifique.")},
         false},
        // Beyond the range of case keys: refused, never converted.
        {"15/01/2021", "2147483648", {invalido}, false},
        {"15/01/2021", "", {}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.antigo);
        Preencher(QLatin1String(caso.abertura), QLatin1String(caso.antigo));
        Mensagens();
        EXPECT_EQ(form->StrNumeroProcessoExcepcionalExit(), caso.aceito);
        EXPECT_EQ(Mensagens(), caso.mensagens);
    }
}

TEST_F(ProcessoExcepcionalTest, PeriodosQueAdmitemAData) {
    struct Caso {
        const char* nome;
        const char* abertura;
        const char* varasExternas;
        bool admitida;
        bool avisa;
    };
    const Caso casos[] = {
        {"período de cadastro", "15/01/2021", "0", true, false},
        {"período da vara externa do setor", "10/02/2021", "0,2", true, false},
        {"período de vara que o setor não distribui de fora", "10/02/2021", "0", false, true},
        {"período de atualização apenas", "15/06/2021", "0,2", false, true},
        {"nenhum período", "15/01/2022", "0,2", false, true},
        {"sem data", "", "0,2", false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        sessao->VarasDistribuicaoExterna = QLatin1String(caso.varasExternas);
        form->dtaAbertura->setText(QLatin1String(caso.abertura));
        EXPECT_EQ(form->VerificarPeriodoExcepcional(), caso.admitida);
        EXPECT_EQ(Mensagens(), caso.avisa ? QStringList{kForaDoPeriodo} : QStringList{});
    }
}

TEST_F(ProcessoExcepcionalTest, PrimeiraPaginaRecusaOQueFalta) {
    struct Caso {
        const char* mensagem;
        std::function<void(E&)> estragar;
    };
    const Caso casos[] = {
        {"Data de Abertura Inválida", [](E& f) { f.dtaAbertura->clear(); }},
        {"Informações sobre autor da ação estão inválidas",
         [](E& f) { f.Geral->Partes->strParteAtiva->clear(); }},
        {"Informações sobre advogado do autor da ação estão inválidas",
         [](E& f) { f.Geral->Partes->strAdvogadoParteAtiva->clear(); }},
        {"Informações sobre as réu da ação estão inválidas",
         [](E& f) { f.Geral->Partes->strPartePassiva->clear(); }},
        {"Informações sobre o valor da ação estão inválidas",
         [](E& f) { f.Geral->monValorAcao->setText(QStringLiteral("-1,00")); }},
        {"Informações sobre o valor da ação estão inválidas",
         [](E& f) { f.Geral->monValorAcao->clear(); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        Preencher(QStringLiteral("15/01/2021"));
        caso.estragar(*form);
        form->SBProcessoClick();
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(caso.mensagem)});
        EXPECT_FALSE(Visivel(E::AbaClassificacao));
        EXPECT_EQ(Ativa(), E::AbaProcesso);
    }
    Preencher(QStringLiteral("15/01/2021"));
    form->SBProcessoClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Ativa(), E::AbaClassificacao);
    // The costs page belongs to the petition: this case has no slip.
    EXPECT_FALSE(Visivel(E::AbaCustas));
    EXPECT_FALSE(form->Cadastro->isEnabled());
}

TEST_F(ProcessoExcepcionalTest, ClasseAbreAAbaQuePede) {
    struct Caso {
        int competencia;
        int classe;
        bool precatoria;
        bool inquerito;
    };
    // The order letter 258 asks for no page here.
    const Caso casos[] = {{6, 1461, false, true}, {2, 1455, true, false}, {1, 258, false, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.classe);
        Classificar(caso.competencia, caso.classe);
        EXPECT_EQ(form->intClasseCNJId->text(), QString::number(caso.classe));
        EXPECT_EQ(Visivel(E::AbaCartaPrecatoria), caso.precatoria);
        EXPECT_EQ(Visivel(E::AbaInquerito), caso.inquerito);
    }
}

TEST_F(ProcessoExcepcionalTest, TiposOferecidosPelasVarasDaCompetencia) {
    struct Caso {
        const char* competencia;
        QStringList tipos;
        QString escolhido;
        bool distribuirLiberado;
    };
    // Vila Quiraz: one criminal court; two civil courts; a competence no court serves.
    const Caso casos[] = {
        {"2", {"2", "4"}, QStringLiteral("4"), true},
        {"1", {"2", "3"}, QStringLiteral("3"), true},
        {"9", {"1", "2", "3", "4"}, QString(), false},
    };
    form->MostrarAba(E::AbaDistribuicao, true);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.competencia);
        form->Salvar->setEnabled(true);
        form->Classificacao->intCompetenciaId->setText(QLatin1String(caso.competencia));
        form->TabDistribuicaoEnter();
        EXPECT_EQ(TiposOferecidos(), caso.tipos);
        EXPECT_EQ(form->Distribuicao->TipoDistribuicaoEscolhido(), caso.escolhido);
        EXPECT_EQ(form->Salvar->isEnabled(), caso.distribuirLiberado);
    }
    // The only court comes chosen with its office, and stays so.
    form->Classificacao->intCompetenciaId->setText(QStringLiteral("2"));
    form->TabDistribuicaoEnter();
    EXPECT_FALSE(form->Distribuicao->intVaraId->LookupValue().isEmpty());
    EXPECT_FALSE(form->Distribuicao->intCartorioId->LookupValue().isEmpty());
    EXPECT_FALSE(form->Distribuicao->intVaraId->isEnabled());
    EXPECT_TRUE(form->Distribuicao->strMotivo->isHidden());
}

// The walk of an exceptional registration to its end: the only court's office filled with its
// bailiffs, the bailiff chosen and left, "Deseja salvar o processo?" answered, the hearing
// offered by a court of type 2 and opened on the new case, the result read.
TEST_F(ProcessoExcepcionalTest, DistribuiNoPeriodoEGuardaSoDataENumeroAntigo) {
    QList<QPair<int, int>> audiencias;
    AudienciaAposDistribuicao::AbrirAudiencia = [&audiencias](QWidget*, int processo, int comarca) {
        audiencias.append({processo, comarca});
    };
    sessao->ComarcaTipo2 = true;
    AteDistribuicao(QStringLiteral("15/01/2021"), QStringLiteral("12021"), 2, 283);
    ASSERT_EQ(Ativa(), E::AbaDistribuicao);
    ASSERT_EQ(form->Distribuicao->TipoDistribuicaoEscolhido(), QStringLiteral("4"));
    // The demonstration's bailiff serves the office of the only court.
    EXPECT_FALSE(form->intOficialJusticaId->isHidden());
    EXPECT_EQ(form->lblOficialJustica->text(), QStringLiteral("Oficial de Justiça:"));
    EXPECT_EQ(Oficiais(), QStringList{QStringLiteral("1")});
    form->intOficialJusticaId->SetLookupValue(QStringLiteral("1"));
    form->Geral->monValorAcao->setText(QStringLiteral("1.234,50"));
    const int antes = Processos();
    Mensagens();
    int novo = 0;
    AoAbrirModal<TFormResultadoDistribuicao>([&novo](TFormResultadoDistribuicao* resultado) {
        novo = resultado->intProcessoId->text().toInt();
        resultado->Close();
    });
    mensagens.Responder(Resposta::Sim);  // "Deseja salvar o processo?"
    mensagens.Responder(Resposta::Sim);  // the hearing
    form->intOficialJusticaIdExit();
    ASSERT_EQ(novo, 12021) << mensagens.Textos().join(u'|').toStdString();
    // The question, then the hearing before the result.
    EXPECT_EQ(Mensagens().mid(0, 2),
              (QStringList{QStringLiteral("Deseja salvar o processo?"),
                           QStringLiteral("Deseja cadastrar audiência para essa petição?")}));
    EXPECT_EQ(audiencias, (QList<QPair<int, int>>{{12021, sessao->ComarcaId}}));
    EXPECT_EQ(Processos(), antes + 1);
    EXPECT_EQ(
        Valor(QStringLiteral("select strNumeroProcessoAntigo || '|' || "
                             "to_char(dtaAbertura, 'dd/mm/yyyy') || '|' || monAcao || '|' "
                             "|| bolExcepcional from tblProcesso where intProcessoId = 12021"))
            .toString(),
        QStringLiteral("12021|15/01/2021|1234.50|S"));
    EXPECT_EQ(Valor(QStringLiteral("select intOficialJusticaId from tblDistribuicao"
                                   " where intProcessoId = 12021 and intMunicipioComarcaId = 2101"))
                  .toInt(),
              1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The form is empty again but for the date and the old number.
    EXPECT_EQ(form->dtaAbertura->text(), QStringLiteral("15/01/2021"));
    EXPECT_EQ(form->StrNumeroProcessoExcepcional->text(), QStringLiteral("12021"));
    EXPECT_TRUE(form->Geral->Partes->strParteAtiva->text().isEmpty());
    EXPECT_TRUE(form->Geral->Partes->strPartePassiva->text().isEmpty());
    EXPECT_TRUE(form->Classificacao->intCompetenciaId->text().isEmpty());
    EXPECT_TRUE(form->intPeticaoInicialId->text().isEmpty());
    EXPECT_TRUE(form->intOficialJusticaId->LookupValue().isEmpty());
    EXPECT_EQ(Ativa(), E::AbaProcesso);
    EXPECT_FALSE(Visivel(E::AbaDistribuicao));

    // That number is now taken.
    Mensagens();
    EXPECT_FALSE(form->StrNumeroProcessoExcepcionalExit());
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Já existe processo cadastrado com o número 12021")});
}

// The bailiffs follow the office chosen and the attachments current; leaving the list asks
// to distribute, and "Não" writes nothing; a failed distribution offers no hearing.
TEST_F(ProcessoExcepcionalTest, OficialDoCartorioEscolhidoEPerguntaAoSair) {
    // Bailiff 2 serves office 2 alone, and bailiff 3 did until last year.
    ExecutarAdmin(QStringLiteral(
        "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica) values"
        " (2, 'Oficial do Segundo Cartório'), (3, 'Oficial que Deixou o Cartório');"
        "insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId,"
        " intMunicipioComarcaId, dtaInicio, dtaTermino) values"
        " (2, 2, 2101, '2020-01-01', null), (3, 2, 2101, '2020-01-01', '2025-12-31')"));
    bool audiencia = false;
    AudienciaAposDistribuicao::AbrirAudiencia = [&audiencia](QWidget*, int, int) {
        audiencia = true;
    };
    sessao->ComarcaTipo2 = true;
    // The criminal competence's only court comes with its office, 2, and its bailiffs by name;
    // the one whose attachment ended is not offered.
    AteDistribuicao(QStringLiteral("15/01/2021"), QString(), 2, 283);
    ASSERT_EQ(form->Distribuicao->TipoDistribuicaoEscolhido(), QStringLiteral("4"));
    ASSERT_EQ(form->Distribuicao->intCartorioId->LookupValue(), QStringLiteral("2"));
    EXPECT_EQ(Oficiais(), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    form->intOficialJusticaId->SetLookupValue(QStringLiteral("2"));
    // Bailiff 2 leaves the office yesterday; the clerk chooses the office again: the list
    // is read again and bailiff 2 is no choice any more.
    ExecutarAdmin(
        QStringLiteral("update tblCartorioOficialJustica set dtaTermino = '2026-12-15'"
                       " where intOficialJusticaId = 2"));
    TwwDBLookupCombo* cartorio = form->Distribuicao->intCartorioId;
    emit cartorio->activated(cartorio->currentIndex());
    EXPECT_EQ(Oficiais(), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(form->intOficialJusticaId->LookupValue().isEmpty());
    form->intOficialJusticaId->SetLookupValue(QStringLiteral("1"));

    const int antes = Processos();
    Mensagens();
    form->intOficialJusticaIdExit();  // "Não"
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Deseja salvar o processo?")});
    EXPECT_EQ(Processos(), antes);
    // While a distribution runs, leaving the list asks nothing.
    form->EmDistribuicao = true;
    form->intOficialJusticaIdExit();
    EXPECT_TRUE(Mensagens().isEmpty());
    form->EmDistribuicao = false;

    // A distribution the server refuses (the court closed since the page was filled) asks
    // about no hearing and keeps the data.
    ExecutarAdmin(QStringLiteral(
        "update tblVara set bolAtiva = 'N' where intVaraId = 2 and intMunicipioComarcaId = 2101"));
    const QString vara = Valor(QStringLiteral("select strVara from tblVara where intVaraId = 2"
                                              " and intMunicipioComarcaId = 2101"))
                             .toString();
    mensagens.Responder(Resposta::Sim);
    form->intOficialJusticaIdExit();
    const QStringList textos = Mensagens();
    ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_EQ(textos.first(), QStringLiteral("Deseja salvar o processo?"));
    EXPECT_EQ(textos.last(),
              QStringLiteral("Não foi possível cadastrar o processo excepcional!\rOcorreu o erro: "
                             "A vara escolhida (%1) está inativa.\rPor favor, tente novamente.")
                  .arg(vara));
    EXPECT_FALSE(audiencia);
    EXPECT_EQ(Processos(), antes);
    EXPECT_EQ(form->Geral->Partes->strParteAtiva->text(), QStringLiteral("AUTORA EXCEPCIONAL"));
}

TEST_F(ProcessoExcepcionalTest, DistribuirRecusaSemNadaEscrever) {
    struct Caso {
        const char* nome;
        const char* abertura;
        std::function<void(E&)> estragar;
        QString mensagem;
        int aba;
    };
    const QString recusaPeriodo = kForaDoPeriodo;
    const std::vector<Caso> casos = {
        {"sem termo", "15/01/2021", [](E& f) { f.Geral->IntMunicipioTermoId->SetLookupValue({}); },
         QStringLiteral("Por favor, selecione o termo do processo."), E::AbaProcesso},
        {"número único de origem não validado", "15/01/2021",
         [](E& f) {
             f.Geral->bolComarcaOrigem->setChecked(true);
             f.Geral->Origem->edPesquisa2->setText(QStringLiteral("0000123"));
             f.Geral->Origem->edDV2->setText(QStringLiteral("45"));
         },
         QStringLiteral("Por favor, confirme a numeração única digitada para o processo oriundo "
                        "de outra comarca\re, em seguida, clique no botão \"validar\", ao lado."),
         E::AbaProcesso},
        {"só período de atualização", "15/06/2021", [](E&) {}, recusaPeriodo, E::AbaProcesso},
        {"classe não escolhida", "15/01/2021", [](E& f) { f.Classificacao->Arvore->Limpar(); },
         QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
         E::AbaClassificacao},
    };
    const int antes = Processos();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        AteDistribuicao(QLatin1String(caso.abertura), QString(), 2, 283);
        ASSERT_EQ(Ativa(), E::AbaDistribuicao);
        Mensagens();
        caso.estragar(*form);
        form->SalvarClick();
        EXPECT_EQ(Mensagens(), QStringList{caso.mensagem});
        EXPECT_EQ(Ativa(), caso.aba);
        EXPECT_EQ(Processos(), antes);
        EXPECT_EQ(form->Geral->Partes->strParteAtiva->text(), QStringLiteral("AUTORA EXCEPCIONAL"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

}  // namespace

namespace {

// Both menus that open the exceptional registration distribute with it, each
// logged on as itself.
TEST_F(ProcessoExcepcionalTest, CartorioEMagistradoDistribuem) {
    for (const UsuarioDemonstracao& usuario : {kEscrivao, kJuiz}) {
        SCOPED_TRACE(usuario.login);
        EntrarComo(usuario);
        AteDistribuicao(QStringLiteral("15/01/2021"), QString(), 2, 283);
        ASSERT_EQ(Ativa(), E::AbaDistribuicao);
        const int antes = Processos();
        const int novo = Distribuir();
        ASSERT_GT(novo, 0) << Mensagens().join(u'|').toStdString();
        EXPECT_EQ(Processos(), antes + 1);
        EXPECT_EQ(
            Valor(QStringLiteral("select d.intUsuarioId from tblDistribuicao d"
                                 " where d.intMunicipioComarcaId = 2101 and d.intProcessoId = %1")
                      .arg(novo))
                .toInt(),
            usuario.usuarioId);
    }
}

}  // namespace
