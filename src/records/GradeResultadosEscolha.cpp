/*
 * Holds the column lists of two grids and decides, field by field, whether a cell shows its value
 * or a mask. Each column entry packs field name, width and title between tabs, while
 * TextoEmSegredo is given the field name alone. It makes no test of secrecy itself: the caller
 * must already know that the case is secret and closed to the session, or ordinary cases would be
 * masked too.
 */
#include "records/GradeResultadosEscolha.h"

namespace escolha_processo {

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// is otherwise private to its file.
const QString kSegredo = QStringLiteral(" SEGREDO DE JUSTIÇA ");
// The competence whose secret cases still show their sector, court and
// registry office.
constexpr int kCompetenciaSemMascaraDeLocal = 6;
// Has no trailing blank, unlike kSegredo, so comparing a cell with kSegredo does not recognise
// this mask.
const QString kSegredoCompetenciaSemLocal = QStringLiteral(" SEGREDO DE JUSTIÇA");

// The result grid's columns, with their titles.
const QStringList kColunasProcessos{
    QStringLiteral("Item\t30\tCritério de Pesquisa"),
    QStringLiteral("intProcessoId\t8\tProcesso"),
    QStringLiteral("strNumeroUnico\t25\tNumeração Unica"),
    QStringLiteral("dtaDistribuicao\t18\tDistribuição"),
    QStringLiteral("strCompetencia\t20\tCompetência / Natureza"),
    QStringLiteral("strClasseCNJ\t25\tClasse CNJ / Tipo Ação"),
    QStringLiteral("strVara\t20\tVara"),
    QStringLiteral("strCartorio\t20\tCartório"),
    QStringLiteral("strSetor\t20\tSetor"),
    QStringLiteral("strSegredoJustica\t8\tSegredo Justiça"),
    QStringLiteral("NumDocto\t18\tDocum.(CPF/CNPJ)"),
    QStringLiteral("dtaNascimento\t10\tDt.Nascim."),
    QStringLiteral("Mae\t25\tMae"),
    QStringLiteral("strEndereco\t25\tEndereço"),
    QStringLiteral("strComplemento\t15\tComplemento"),
    QStringLiteral("strBairro\t15\tBairro"),
};

const QStringList kColunasPartes{
    QStringLiteral("strParte\t30\tNome da parte"),
    QStringLiteral("Participacao\t15\tParticipação"),
    QStringLiteral("TipoParte\t15\tTipo"),
    QStringLiteral("Mae\t25\tMãe"),
    QStringLiteral("Pai\t25\tPai"),
    QStringLiteral("Nascimento\t10\tNascimento"),
    QStringLiteral("NomeFantasiaAlcunha\t20\tFantasia / Alcunha"),
    QStringLiteral("Representante1\t25\tRepresentante 1"),
    QStringLiteral("Representante2\t25\tRepresentante 2"),
    QStringLiteral("bolParteExcluida\t8\tExcluída?"),
    QStringLiteral("strJustificativaExclusao\t30\tMotivo da exclusão"),
};

QString TextoEmSegredo(const QString& campo, const QString& texto, int competenciaId) {
    // Built once, on the first call. A new column shows its value until its field name is entered
    // in these lists.
    static const QStringList mascaradas{QStringLiteral("strSetor"),
                                        QStringLiteral("strVara"),
                                        QStringLiteral("strCompetencia"),
                                        QStringLiteral("strClasseCNJ"),
                                        QStringLiteral("dtaDistribuicao"),
                                        QStringLiteral("strCartorio"),
                                        QStringLiteral("Mae"),
                                        QStringLiteral("dtaNascimento")};
    static const QStringList mascaradasSemLocal{
        QStringLiteral("strCompetencia"), QStringLiteral("strClasseCNJ"),
        QStringLiteral("dtaDistribuicao"), QStringLiteral("Mae"), QStringLiteral("dtaNascimento")};
    // With competence 6, strVara comes back as it is while strClasseCNJ is masked; with competence
    // 3, both are masked.
    if (competenciaId == kCompetenciaSemMascaraDeLocal)
        return mascaradasSemLocal.contains(campo, Qt::CaseInsensitive) ? kSegredoCompetenciaSemLocal
                                                                       : texto;
    // Whole names are compared, ignoring case: "STRVARA" matches, "Vara" does not. The text itself
    // is not examined, so an empty value is masked as well.
    return mascaradas.contains(campo, Qt::CaseInsensitive) ? kSegredo : texto;
}

}  // namespace escolha_processo
