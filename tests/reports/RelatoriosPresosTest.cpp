// The prisoner reports and the seized-items report, laid out into pages
// over the demonstration district: case 2301 (2ª Vara Criminal) holds three
// prisoners and a party arrested and released; 2302 (same court) one
// prisoner, its case sent to the appeal court (sector 305) after its last
// receipt; 2303 (1ª Vara Cível, 1st office, suspended) a fugitive and a
// sentenced prisoner with VEP guide 7701 and a seized pistol. Case 201
// (criminal secretariat) holds a weapon, an object and a value.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarDataCartorio.h"
#include "framework/ListasFiltro.h"
#include "platform/db/ErroBanco.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "reports/FormFiltroRelatorioPrisaoDecretada.h"
#include "reports/FormRelatorioArmaObjVlr.h"
#include "reports/FormRelatorioProcessoReuPreso.h"
#include "reports/FormSelecionaArmaObjVlr.h"
#include "reports/FormSelecionaReuProvisorio.h"
#include "shell/LancadoresRelatorios.h"
#include "support/AmbienteEscrivao.h"
#include "support/AmbientePrincipalPerfil.h"
#include "support/PaginasTeste.h"

namespace {

const QString kAldo = QStringLiteral("ALDO PRESO PRIMEIRO");
const QString kBruno = QStringLiteral("BRUNO PRESO SEGUNDO");
const QString kCaio = QStringLiteral("CAIO PRESO TERCEIRO");
const QString kDario = QStringLiteral("DARIO SOLTO QUARTO");
const QString kEdson = QStringLiteral("EDSON REMETIDO QUINTO");
const QString kFabio = QStringLiteral("FÁBIO FORAGIDO SEXTO");
const QString kGilson = QStringLiteral("GILSON SENTENCIADO SÉTIMO");

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

QString Unico(const relatorio::Documento& doc, const QString& elemento) {
    const QStringList t = Textos(doc, elemento);
    return t.size() == 1 ? t[0] : QStringLiteral("<%1 vezes>").arg(t.size());
}

// The parties of this fixture among the printed ones, in printed order
// (other demonstration cases hold prisoners too).
QStringList PartesDoRoteiro(const relatorio::Documento& doc, const QString& elemento) {
    const QSet<QString> nossas{kAldo, kBruno, kCaio, kDario, kEdson, kFabio, kGilson};
    QStringList partes;
    for (const QString& p : Textos(doc, elemento))
        if (nossas.contains(p)) partes.append(p);
    return partes;
}

QString DiasDesde(const QDate& data) {
    return QString::number(data.daysTo(QDate::currentDate()));
}

// The reports of the registry office's menu, printed by its clerk.
class RelatoriosPresosTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }
};
class RelatoriosPresosEscrivaoTest : public AmbienteEscrivao {
  protected:
    void SetUp() override {
        AmbienteEscrivao::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }
};
class RelatoriosPresosPrincipalTest : public AmbientePrincipalPerfil {};

// "RELATÓRIO DE RÉUS PRESOS ": only parties whose latest custody event is
// an arrest; per court with its heading and total, or one list by party;
// court, status, remitted cases and the long-arrest limit as bound filters.
// Printed by the distribution desk, whose menu has it too and which sees
// every court.
TEST_F(RelatoriosPresosTest, ReusPresosPorVaraOuParte) {
    EntrarComo(kDistribuidor);
    struct Caso {
        const char* nome;
        FiltroReusPresos filtro;
        QStringList partes;
        QString ordem;
    };
    const auto filtro = [](bool porVara, std::optional<int> vara, std::optional<int> status,
                           bool remetidos, std::optional<int> dias = std::nullopt) {
        FiltroReusPresos f;
        f.porVara = porVara;
        f.vara = vara;
        f.status = status;
        f.nomeStatus = status ? QStringLiteral("Suspenso") : QString();
        f.incluirRemetidosTribunal = remetidos;
        f.maisDeDiasPreso = dias;
        return f;
    };
    const Caso casos[] = {
        {"vara / parte",
         filtro(true, std::nullopt, std::nullopt, true),
         {kGilson, kAldo, kBruno, kCaio, kEdson},
         "Todos os Status de Processo - Ordenados por Vara / Parte"},
        {"parte",
         filtro(false, std::nullopt, std::nullopt, true),
         {kAldo, kBruno, kCaio, kEdson, kGilson},
         "Todos os Status de Processo - Ordenados por Parte"},
        {"sem remetidos ao tribunal",
         filtro(true, std::nullopt, std::nullopt, false),
         {kGilson, kAldo, kBruno, kCaio},
         "Todos os Status de Processo - Ordenados por Vara / Parte - Processos Remetidos ao "
         "Tribunal não incluídos"},
        {"1ª vara cível", filtro(true, 1, std::nullopt, true), {kGilson}, {}},
        {"suspensos",
         filtro(false, std::nullopt, 3, true),
         {kGilson},
         "Processos Suspenso - Ordenados por Parte"},
        {"presos há mais de cem mil dias",
         filtro(true, std::nullopt, std::nullopt, true, 100000),
         {},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormRelatorioPrisaoDecretada rel(c.filtro.porVara);
        rel.Preparar(c.filtro);
        const relatorio::Documento doc = rel.Gerar();
        EXPECT_EQ(PartesDoRoteiro(doc, QStringLiteral("strParte")), c.partes);
        if (!c.ordem.isEmpty()) {
            EXPECT_EQ(Unico(doc, QStringLiteral("lblOrdem")), c.ordem);
        }
        EXPECT_EQ(Unico(doc, QStringLiteral("QRExpr1")),
                  QString::number(Textos(doc, QStringLiteral("strParte")).size()));
        const QStringList varas = Textos(doc, QStringLiteral("strVara"));
        if (c.filtro.porVara) {
            if (!c.partes.isEmpty()) {
                EXPECT_FALSE(varas.isEmpty());
            }
            EXPECT_EQ(Textos(doc, QStringLiteral("QRExprTotalVara")).size(), varas.size());
        } else {
            // One list: no court line, no court total, captions once a page.
            EXPECT_TRUE(varas.isEmpty());
            EXPECT_TRUE(Textos(doc, QStringLiteral("QRExprTotalVara")).isEmpty());
            EXPECT_EQ(Textos(doc, QStringLiteral("lblNomeParte")).size(), doc.NumeroPaginas());
        }
        EXPECT_TRUE(TextosSeparados(doc));
    }

    // The row: padded number, days and date of the arrest, mother, status,
    // and the criminal court's total.
    TFormRelatorioPrisaoDecretada rel(true);
    rel.Preparar(filtro(true, 2, 1, true));
    const relatorio::Documento doc = rel.Gerar();
    const QStringList partes = Textos(doc, QStringLiteral("strParte"));
    const int aldo = partes.indexOf(kAldo);
    ASSERT_GE(aldo, 0);
    EXPECT_EQ(Textos(doc, QStringLiteral("IntDiasPrisao")).value(aldo),
              DiasDesde(QDate(2023, 8, 1)));
    EXPECT_EQ(Textos(doc, QStringLiteral("dtaprisao")).value(aldo), QStringLiteral("01/08/2023"));
    EXPECT_EQ(Textos(doc, QStringLiteral("strmae")).value(aldo), QStringLiteral("MARIA PRIMEIRA"));
    EXPECT_EQ(Textos(doc, QStringLiteral("strNumeroUnico")).value(aldo).size(), 25);
    EXPECT_EQ(Textos(doc, QStringLiteral("strProcessoStatus")).value(aldo),
              QStringLiteral("Tramitando"));
    EXPECT_EQ(Textos(doc, QStringLiteral("strVara")),
              QStringList{QStringLiteral("2ª Vara Criminal")});
    EXPECT_EQ(Textos(doc, QStringLiteral("QRExprTotalVara")),
              QStringList{QString::number(partes.size())});
}

// The filter dialog: a missing court or status is refused and nothing is
// printed; a registry office's user has his office's court fixed.
TEST_F(RelatoriosPresosEscrivaoTest, FiltroReusPresosRecusaEFixaAVara) {
    TFormFiltroRelatorioPrisaoDecretada dialogo(janela.get());
    int impressos = 0;
    QStringList partes;
    dialogo.Mostrar = [&](TFormRelatorioBasico& rel) {
        ++impressos;
        partes = PartesDoRoteiro(rel.Gerar(), QStringLiteral("strParte"));
    };
    dialogo.FormShow();
    EXPECT_EQ(IdEscolhido(dialogo.intVaraId), 1);
    EXPECT_FALSE(dialogo.intVaraId->isEnabled());
    EXPECT_FALSE(dialogo.chkTodasVaras->isEnabled());
    EXPECT_EQ(IdEscolhido(dialogo.IntProcessoStatusId), 1);

    // The fixed court with status 1 has no prisoner of this fixture
    // (2303 is suspended); every status shows the sentenced prisoner.
    dialogo.chkTodosStatus->setChecked(true);
    dialogo.btnImprimirClick();
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(partes, QStringList{kGilson});

    struct Caso {
        const char* nome;
        bool todasVaras, todosStatus;
        const char* mensagem;
    };
    const Caso recusas[] = {{"sem vara", false, true, "Selecione alguma Vara"},
                            {"sem status", true, false, "Selecione algum status ou Marca Todas"}};
    for (const Caso& c : recusas) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        dialogo.chkTodasVaras->setChecked(c.todasVaras);
        dialogo.chkTodosStatus->setChecked(c.todosStatus);
        dialogo.intVaraId->SetLookupValue(QString());
        dialogo.IntProcessoStatusId->SetLookupValue(QString());
        dialogo.btnImprimirClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(impressos, 1);
    }
}

// "Processos com Réu Preso": a case's number once above its prisoners, the
// cases counted once each however often the report is laid out; captions of
// the period, court and status.
TEST_F(RelatoriosPresosTest, ProcessosComReuPresoContaProcessos) {
    struct Caso {
        const char* nome;
        std::optional<int> vara, status;
        QStringList numeros;  // the old numbers printed, in order
        QString periodo, filtro;
    };
    const Caso casos[] = {
        {"todas",
         std::nullopt,
         std::nullopt,
         {"2303", "2302", "2301"},
         "Período de 01/08/2023 a 12/08/2023 - Todas as Varas",
         "Filtro: Todos os Status"},
        {"criminal tramitando",
         2,
         1,
         {"2302", "2301"},
         "Período de 01/08/2023 a 12/08/2023 - 2ª Vara Criminal",
         "Filtro: Processos Tramitando"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroProcessoReuPreso f;
        f.inicio = QDate(2023, 8, 1);
        f.fim = QDate(2023, 8, 12);
        f.vara = c.vara;
        f.nomeVara = QStringLiteral("2ª Vara Criminal");
        f.status = c.status;
        f.nomeStatus = QStringLiteral("Tramitando");
        TFormRelatorioProcessoReuPreso rel;
        rel.Preparar(f);
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            const relatorio::Documento doc = rel.Gerar();
            QStringList numeros = Textos(doc, QStringLiteral("intProcessoId"));
            numeros.removeAll(QString());
            EXPECT_EQ(numeros, c.numeros);
            EXPECT_EQ(Unico(doc, QStringLiteral("QRExprTotalProcessos")),
                      QString::number(c.numeros.size()));
            EXPECT_EQ(Unico(doc, QStringLiteral("lbPeriodo")), c.periodo);
            EXPECT_EQ(Unico(doc, QStringLiteral("lblFiltro")), c.filtro);
            // 2301: three prisoners under one number; the released party
            // is not among them.
            const QStringList partes = PartesDoRoteiro(doc, QStringLiteral("strParte"));
            EXPECT_FALSE(partes.contains(kDario));
            const QStringList impressos = Textos(doc, QStringLiteral("strNumeroUnico"));
            const int aldo = Textos(doc, QStringLiteral("strParte")).indexOf(kAldo);
            ASSERT_GE(aldo, 0);
            EXPECT_FALSE(impressos.value(aldo).isEmpty());
            EXPECT_EQ(impressos.value(aldo + 1), QString());
            EXPECT_EQ(impressos.value(aldo + 2), QString());
            EXPECT_EQ(Textos(doc, QStringLiteral("strParte")).mid(aldo, 3),
                      (QStringList{kAldo, kBruno, kCaio}));
        }
    }
}

// From the menu of a registry office's user: the court of his office is
// fixed; the dialog comes back after the report until it is cancelled.
TEST_F(RelatoriosPresosPrincipalTest, ProcessosComReuPresoPeloMenu) {
    int dialogos = 0, previas = 0;
    std::optional<int> vara;
    bool varaFixa = false;
    QString titulo;
    AoAbrirModal<TFormSelecionarDataCartorio>([&](TFormSelecionarDataCartorio* d) {
        ++dialogos;
        vara = IdEscolhido(d->intVaraId);
        varaFixa = !d->intVaraId->isEnabled() && !d->chkVara->isEnabled();
        titulo = d->windowTitle();
        d->DataInicial->SetDate(QDate(2023, 8, 1).startOfDay());
        d->DataFinal->SetDate(QDate(2023, 8, 12).startOfDay());
        d->chkProcessoStatus->setChecked(true);
        AoAbrirModal<relatorio::JanelaPrevia>([&](relatorio::JanelaPrevia* previa) {
            ++previas;
            previa->reject();
            AoAbrirModal<TFormSelecionarDataCartorio>([&](TFormSelecionarDataCartorio* d2) {
                ++dialogos;
                d2->btnCancelarClick();
            });
        });
        d->btnImprimirClick();
    });
    LancarProcessosReuPreso(*principal);
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(vara, 1);
    EXPECT_TRUE(varaFixa);
    EXPECT_EQ(titulo, QStringLiteral("Relatório - Processos com Réu Preso"));
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

// The provisional-prison control: situations, sentenced flag, court and day
// limits reach the procedure as bound values.
TEST_F(RelatoriosPresosTest, ControlePrisaoProvisoria) {
    const QString nulo;
    struct Caso {
        const char* nome;
        std::optional<int> vara;
        QString situacoes;
        QString sentenciado;  // empty: both
        int de, ate;
        QStringList partes;
    };
    const int diasSoltura = QDate(2023, 8, 20).daysTo(QDate::currentDate());
    const Caso casos[] = {
        {"presos", std::nullopt, "P", nulo, 0, 0, {kGilson, kAldo, kBruno, kCaio, kEdson}},
        {"presos sentenciados", std::nullopt, "P", "S", 0, 0, {kGilson}},
        {"presos sem guia", std::nullopt, "P", "N", 0, 0, {kAldo, kBruno, kCaio, kEdson}},
        {"soltos e foragidos", std::nullopt, "SF", nulo, 0, 0, {kFabio, kDario}},
        {"1ª vara", 1, "PSF", nulo, 0, 0, {kFabio, kGilson}},
        {"soltos no dia exato", std::nullopt, "S", nulo, diasSoltura, diasSoltura, {kDario}},
        {"soltos antes do limite", std::nullopt, "S", nulo, 0, diasSoltura - 1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroPrisaoProvisoria f;
        f.vara = c.vara ? QVariant(*c.vara) : QVariant(QMetaType::fromType<int>());
        f.situacoes = c.situacoes;
        f.sentenciado = c.sentenciado.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                : QVariant(c.sentenciado);
        f.diasMinimo = c.de;
        f.diasMaximo = c.ate;
        TRelControlePrisaoProvisoria rel;
        rel.Preparar(f);
        const relatorio::Documento doc = rel.Gerar();
        EXPECT_EQ(PartesDoRoteiro(doc, QStringLiteral("strParte")), c.partes);
    }

    // The sentenced prisoner's row.
    FiltroPrisaoProvisoria f;
    f.vara = 1;
    f.situacoes = QStringLiteral("P");
    f.sentenciado = QStringLiteral("S");
    TRelControlePrisaoProvisoria rel;
    rel.Preparar(f);
    const relatorio::Documento doc = rel.Gerar();
    EXPECT_EQ(Unico(doc, QStringLiteral("strParte")), kGilson);
    EXPECT_EQ(Unico(doc, QStringLiteral("intGuiaVEP")), QStringLiteral("7701"));
    EXPECT_EQ(Unico(doc, QStringLiteral("bolSentenciado")), QStringLiteral("Sim"));
    EXPECT_EQ(Unico(doc, QStringLiteral("strSituacao")), QStringLiteral("Preso"));
    EXPECT_EQ(Unico(doc, QStringLiteral("dtaEvento")), QStringLiteral("20/11/2023"));
    EXPECT_EQ(Unico(doc, QStringLiteral("intDias")), DiasDesde(QDate(2023, 11, 20)));
    EXPECT_EQ(Unico(doc, QStringLiteral("strProcessoStatus")), QStringLiteral("Suspenso"));

    // The procedure itself refuses an empty situation.
    Query q(sessao->Conexao,
            QStringLiteral("select * from sp_RelatorioControlePrisaoProvisoria(2101, null, '',"
                           " null, 'D', null, null)"));
    EXPECT_THROW(q.Open(), ErroBanco);
}

// The provisional-prison dialog: no court or no situation is refused before
// the server is asked; "Todos" sends no sentenced flag; a registry office's
// user has his court fixed.
TEST_F(RelatoriosPresosEscrivaoTest, DialogoReuProvisorio) {
    TformselecionaReuProvisorio dialogo(janela.get());
    int impressos = 0;
    QStringList partes;
    dialogo.Mostrar = [&](TFormRelatorioBasico& rel) {
        ++impressos;
        partes = PartesDoRoteiro(rel.Gerar(), QStringLiteral("strParte"));
    };
    dialogo.FormShow();
    EXPECT_EQ(IdEscolhido(dialogo.intVaraId), 1);
    EXPECT_FALSE(dialogo.intVaraId->isEnabled());
    EXPECT_FALSE(dialogo.chkTodas->isEnabled());
    EXPECT_EQ(dialogo.intVaraId->count(), 1);

    dialogo.rbSentenciadoTodos->setChecked(true);
    dialogo.chkForagido->setChecked(true);
    dialogo.btnImprimirClick();
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(partes, (QStringList{kFabio, kGilson}));

    struct Caso {
        const char* nome;
        bool comVara, preso, solto, foragido;
        const char* mensagem;
    };
    const Caso recusas[] = {
        {"sem vara", false, true, false, false, "A Vara deve ser informada"},
        {"sem situação", true, false, false, false, "Informe a situação do réu."},
    };
    for (const Caso& c : recusas) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        dialogo.intVaraId->SetLookupValue(c.comVara ? QStringLiteral("1") : QString());
        dialogo.chkPreso->setChecked(c.preso);
        dialogo.chkSolto->setChecked(c.solto);
        dialogo.chkForagido->setChecked(c.foragido);
        dialogo.btnImprimirClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(impressos, 1);
    }
}

// Weapons, objects and values: a heading per case and a line per item;
// office and status bound, NULL for "all".
TEST_F(RelatoriosPresosTest, ArmasObjetosValoresPorProcesso) {
    const QVariant nulo(QMetaType::fromType<int>());
    struct Caso {
        const char* nome;
        QVariant cartorio, status;
        QStringList processos;
    };
    const Caso casos[] = {
        {"todos", nulo, nulo, {"201", "2303"}},   {"1º ofício", 1, nulo, {"2303"}},
        {"tramitando", nulo, 1, {"201"}},         {"suspensos", nulo, 3, {"2303"}},
        {"status zero não é todos", nulo, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormRelatorioArmaObjVlr rel;
        rel.Preparar(c.cartorio, QStringLiteral("Todos os Cartórios"), c.status);
        const relatorio::Documento doc = rel.Gerar();
        EXPECT_EQ(Textos(doc, QStringLiteral("intprocessoid")), c.processos);
    }

    TFormRelatorioArmaObjVlr rel;
    rel.Preparar(nulo, QStringLiteral("Todos os Cartórios"), nulo);
    const relatorio::Documento doc = rel.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("strTipo")),
              (QStringList{"Arma", "Objeto", "Valor", "Arma"}));
    const QStringList itens = Textos(doc, QStringLiteral("strItem"));
    ASSERT_EQ(itens.size(), 4);
    EXPECT_TRUE(itens[0].contains(QStringLiteral("Revólver calibre 38"))) << itens[0].toStdString();
    EXPECT_EQ(itens[2], QStringLiteral("R$ 500,00 em espécie"));
    EXPECT_EQ(Textos(doc, QStringLiteral("strNumeroInquerito")).value(0),
              QStringLiteral("IP 112/2024"));
    EXPECT_EQ(Unico(doc, QStringLiteral("lblCartorio")), QStringLiteral("Todos os Cartórios"));
    EXPECT_EQ(Textos(doc, QStringLiteral("strNumeroUnico")).value(0).size(), 25);
    EXPECT_TRUE(TextosSeparados(doc));
}

// The dialog: from the menu a registry office's user prints only his
// office; opened otherwise every office is offered; "Todos" of the status
// prints every status; a missing office or status is refused.
TEST_F(RelatoriosPresosEscrivaoTest, DialogoArmasObjetosValores) {
    struct Caso {
        const char* nome;
        bool peloMenu;
        bool fixo;  // only the user's office, fixed
    };
    const Caso casos[] = {{"pelo menu", true, true}, {"fora do menu", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormSelecionaArmaObjVlr dialogo(janela.get());
        dialogo.AbertoPeloMenu = c.peloMenu;
        QStringList processos;
        QString legenda;
        dialogo.Mostrar = [&](TFormRelatorioBasico& rel) {
            const relatorio::Documento doc = rel.Gerar();
            processos = Textos(doc, QStringLiteral("intprocessoid"));
            legenda = Unico(doc, QStringLiteral("lblCartorio"));
        };
        dialogo.FormShow();
        EXPECT_TRUE(dialogo.chkTodosStatus->isChecked());
        EXPECT_FALSE(dialogo.dbLkpProcessoStatus->isEnabled());
        // Fixed: the user's office alone; otherwise every office of the
        // district that serves a court, the criminal secretariat among them.
        if (c.fixo)
            EXPECT_EQ(dialogo.intCartorioId->count(), 1);
        else
            EXPECT_GT(dialogo.intCartorioId->count(), 1);
        EXPECT_EQ(!dialogo.intCartorioId->isEnabled(), c.fixo);
        EXPECT_EQ(!dialogo.chkTodosCartorios->isEnabled(), c.fixo);
        if (!c.fixo) {
            dialogo.chkTodosCartorios->setChecked(false);
            dialogo.intCartorioId->SetLookupValue(QStringLiteral("1"));
        }
        dialogo.btnImprimirClick();
        EXPECT_EQ(processos, QStringList{QStringLiteral("2303")});
        EXPECT_EQ(legenda, QStringLiteral("Cartório do 1º Ofício"));
    }

    TFormSelecionaArmaObjVlr dialogo(janela.get());
    int impressos = 0;
    dialogo.Mostrar = [&](TFormRelatorioBasico&) { ++impressos; };
    dialogo.FormShow();
    struct Recusa {
        const char* nome;
        bool todosCartorios, todosStatus;
        const char* mensagem;
    };
    const Recusa recusas[] = {{"sem cartório", false, true, "O Cartório deve ser informado"},
                              {"sem status", true, false, "O status deve ser informado"}};
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.nome);
        mensagens.Limpar();
        dialogo.chkTodosCartorios->setChecked(r.todosCartorios);
        dialogo.chkTodosStatus->setChecked(r.todosStatus);
        dialogo.intCartorioId->SetLookupValue(QString());
        dialogo.dbLkpProcessoStatus->SetLookupValue(QString());
        dialogo.btnImprimirClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(r.mensagem)});
    }
    EXPECT_EQ(impressos, 0);

    // Coming into the office list from the keyboard drops it down.
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    dialogo.chkTodosCartorios->setChecked(false);
    dialogo.btnImprimir->setFocus(Qt::TabFocusReason);
    dialogo.intCartorioId->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(dialogo.intCartorioId->view()->isVisible());
    dialogo.intCartorioId->hidePopup();
}

}  // namespace
