// The draw of 400 bailiffs to 40 zones of 10 seats, each bailiff with a past
// turn, as the central's administration holds it:
//
//   (1) the server's own time: the same 400 placements called one after the
//       other inside the server (one statement, no round trips), timed there;
//   (2) the draw screen: "O&k" and 400 clicks on "Sortear" with no pause
//       between reveals, each placement called, committed and shown (the
//       zone, its neighbourhoods and the bailiffs drawn to it): within 4
//       times (1).
// Also checks that each drawn period holds 400 placements, none of a bailiff
// twice, no zone above its seats, so a fast wrong answer cannot pass.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <cstdio>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "framework/Sessao.h"
#include "platform/db/ErroBanco.h"
#include "writs/FormSorteioOficiais.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_sorteio_oficiais");
constexpr int kOficiais = 400;
constexpr int kZonas = 40;
constexpr int kUsuarioAdmin = 1;
constexpr int kSetor = 5;

// The zones with their neighbourhoods, the bailiffs taking part and a past
// turn of each, and a profile of the central's administration for the
// demonstration's administrator.
void Gerar(Conexao& admin) {
    admin.Executar(
        QStringLiteral(
            "update tblZonaGeografica set intQuantidadeOficialJustica = 0;"
            "update tblOficialJustica set bolParticipaCentralMandados = 'N';"
            "insert into tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId,"
            " strZonaGeografica, monMandado, intQuantidadeOficialJustica)"
            " select 1000 + z, %1, 'ZONA ' || lpad(z::text, 2, '0'), 12, 10"
            " from generate_series(1, %3) z;"
            "insert into tblZonaGeograficaBairro (intZonaGeograficaBairroId, intMunicipioComarcaId,"
            " intZonaGeograficaId, strBairro)"
            " select 100000 + z * 10 + b, %1, 1000 + z, 'Bairro ' || z || '-' || b"
            " from generate_series(1, %3) z, generate_series(1, 6) b;"
            "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica,"
            " bolParticipaCentralMandados, intMunicipioComarcaId)"
            " select 50000 + i, 'OFICIAL ' || lpad(i::text, 3, '0'), 'S', %1"
            " from generate_series(1, %2) i;"
            "insert into tblZonaGeograficaOficialJustica (intZonaGeograficaOficialJusticaId,"
            " intZonaGeograficaId, intOficialJusticaId, dtaInicio, dtaTermino, intMunicipioComarcaId,"
            " intQtde)"
            " select 500000 + i, 1000 + 1 + i % %3, 50000 + i, '2020-01-01', '2020-03-31 23:59', %1, 0"
            " from generate_series(1, %2) i;"
            "do $$ begin"
            " if not exists (select from pg_roles where rolname = 'perfil_bench_sorteio') then"
            "   create role perfil_bench_sorteio nologin; end if; end $$;"
            "grant \"rolCentralMandadosAdministrador\", rollumorapg to perfil_bench_sorteio;"
            "insert into tblPerfil (intPerfilId, strPerfil, strUsuarioPerfil)"
            " values (90, 'Sorteio', 'perfil_bench_sorteio');"
            "insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId,"
            " intCartorioId, bolAtivo) values (%4, %1, 90, %5, null, 'S');"
            "analyze tblZonaGeografica; analyze tblZonaGeograficaBairro; analyze tblOficialJustica;"
            " analyze tblZonaGeograficaOficialJustica")
            .arg(bench::kComarca)
            .arg(kOficiais)
            .arg(kZonas)
            .arg(kUsuarioAdmin)
            .arg(kSetor),
        600);
}

// The administrator logged on as the program does it, with the profile of
// the central's administration.
void Entrar(TSessao& sessao) {
    ParametrosConexao p = bench::ParametrosLongos(kBanco);
    p.login = QStringLiteral("admin");
    p.senha = QStringLiteral("lumora");
    sessao.Conexao.AfterConnect = nullptr;
    sessao.Conexao.Open(p);
    sessao.Conexao.Executar(QStringLiteral("set role perfil_bench_sorteio"));
    sessao.Conexao.Executar(QStringLiteral("select fnDefinirEscopoSessao(-1, %1)").arg(kSetor));
    sessao.ComarcaId = bench::kComarca;
    sessao.UsuarioId = kUsuarioAdmin;
    sessao.SetorId = kSetor;
    sessao.Registrar();
}

// Milliseconds the server spent opening the period of `mes`/`ano` and
// drawing every placement, measured inside one statement.
double TempoNoServidor(Conexao& conexao, int mes, int ano) {
    Query q(
        conexao,
        QStringLiteral(
            "select extract(epoch from fim - inicio) * 1000 as ms from ("
            " select clock_timestamp() as inicio, fnBenchSorteio(:comarca, :mes, :ano, :usuario)"
            " as fim) t"));
    q.ParamByName("comarca") = bench::kComarca;
    q.ParamByName("mes") = mes;
    q.ParamByName("ano") = ano;
    q.ParamByName("usuario") = kUsuarioAdmin;
    q.Open();
    return q.FieldByName("ms").AsFloat();
}

// The draw screen from "O&k" to "Sorteio Finalizado", in milliseconds.
double TempoDaTela(int mes, int ano, QString& fim) {
    auto form = TFormModelo::Criar<TFormSorteioOficiais>(nullptr);
    form->TempoSorteio = 0;
    form->show();
    form->cmbMes->setCurrentIndex(mes - 1);
    form->cmbAno->setCurrentIndex(form->cmbAno->findText(QString::number(ano)));
    QElapsedTimer relogio;
    relogio.start();
    form->btnOk->click();
    int cliques = 0;
    while (form->btnSortear->isEnabled() && cliques <= kOficiais) {
        form->btnSortear->click();
        ++cliques;
    }
    const double ms = relogio.nsecsElapsed() / 1e6;
    fim = form->lblNomeSorteado->text();
    return ms;
}

QStringList Verificar(Conexao& admin, int ano, int mes) {
    QStringList problemas;
    const QString inicio = QStringLiteral("'%1-%2-01'").arg(ano).arg(mes, 2, 10, QLatin1Char('0'));
    const auto numero = [&](const QString& sql) { return bench::Numero(admin, sql.arg(inicio)); };
    const qint64 colocados = numero(QStringLiteral(
        "select count(*) from tblZonaGeograficaOficialJustica where dtaInicio = %1"));
    const qint64 distintos = numero(QStringLiteral(
        "select count(distinct intOficialJusticaId) from tblZonaGeograficaOficialJustica"
        " where dtaInicio = %1"));
    const qint64 acima = numero(QStringLiteral(
        "select count(*) from (select intZonaGeograficaId from tblZonaGeograficaOficialJustica"
        " where dtaInicio = %1 group by 1 having count(*) > 10) z"));
    if (colocados != kOficiais || distintos != kOficiais || acima != 0)
        problemas << QStringLiteral(
                         "período %1: %2 colocações, %3 oficiais, %4 distritos acima das vagas")
                         .arg(inicio)
                         .arg(colocados)
                         .arg(distintos)
                         .arg(acima);
    return problemas;
}

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QApplication aplicacao(argc, argv);
    const int ano = QDate::currentDate().year() + 1;
    TSessao sessao;
    Conexao admin;
    double servidor = 0, tela = 0;
    QString fim;
    QStringList problemas;
    try {
        std::printf("banco %s: migrações, distrito de demonstração, %d oficiais e %d distritos\n",
                    qPrintable(kBanco), kOficiais, kZonas);
        bench::RecriarBanco(kBanco);
        admin.Open(bench::ParametrosLongos(kBanco));
        Gerar(admin);
        // The loop the server runs alone: the same calls the screen makes,
        // with nothing between them.
        admin.Executar(QStringLiteral(
            "create function fnBenchSorteio(p_comarca integer, p_mes integer, p_ano integer,"
            " p_usuario integer) returns timestamptz language plpgsql as $$"
            " declare v_sorteio integer; v_erro integer; begin"
            " select intSorteioOficialId into v_sorteio"
            "   from sp_AbrirSorteioOficiais(p_comarca, p_mes, p_ano, p_usuario);"
            " if v_sorteio is null then raise exception 'período recusado'; end if;"
            " loop"
            "   select interro into v_erro from sp_SortearOficialDistrito(p_comarca, v_sorteio, p_usuario);"
            "   exit when v_erro <> 0;"
            " end loop;"
            " return clock_timestamp(); end $$;"
            "grant execute on function fnBenchSorteio(integer, integer, integer, integer)"
            " to perfil_bench_sorteio"));
        Entrar(sessao);
        // A first draw warms the procedures' plans; then the server's draw
        // and the screen's, each on a period of its own.
        TempoNoServidor(sessao.Conexao, 1, ano);
        servidor = TempoNoServidor(sessao.Conexao, 4, ano);
        tela = TempoDaTela(7, ano, fim);
        for (const int mes : {1, 4, 7}) problemas << Verificar(admin, ano, mes);
        if (fim != QStringLiteral("Sorteio Finalizado"))
            problemas << QStringLiteral("a tela terminou em \"%1\"").arg(fim);
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const ErroBanco*>(&e);
        std::fprintf(stderr, "falha: %s\n", erro ? qPrintable(erro->textoServidor()) : e.what());
        return 1;
    }
    if (!ImprimirVerificacoes({}, problemas)) return 1;
    const double razao = tela / servidor;
    const bool ok = razao <= 4.0;
    std::printf(
        "\nsorteio de %d oficiais em %d distritos\n"
        "  (1) servidor, as %d chamadas em sequência: %8.1f ms\n"
        "  (2) tela, O&k e %d cliques em Sortear:      %8.1f ms   (2)/(1) = %.2f (limite 4,00) %s\n",
        kOficiais, kZonas, kOficiais, servidor, kOficiais, tela, razao,
        ok ? "OK" : "ACIMA DO LIMITE");
    return ok ? 0 : 2;
}
