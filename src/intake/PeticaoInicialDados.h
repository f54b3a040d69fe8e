#pragma once

// The statements and the fixed tables of the initial petition's form.

#include <QString>
#include <algorithm>
#include <array>

namespace DadosPeticaoInicial {

// The classes whose cases come with the data of a police inquiry or of a precatory letter (ids
// of the national class table).
inline constexpr std::array kClassesInquerito{115, 279, 280, 1461};
inline constexpr std::array kClassesCartaPrecatoria{258, 261, 335, 355, 1451, 1455, 1474, 1478};

// The competence whose cases are kept in secrecy (childhood and youth).
inline constexpr int kCompetenciaSegredo = 6;

template <std::size_t N>
bool Contem(const std::array<int, N>& classes, int classe) {
    return std::find(classes.begin(), classes.end(), classe) != classes.end();
}

// The districts (not the terms) of the state.
inline const QString kSqlComarcas = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intTipoComarcaId not in (2, 3) or m.intTipoComarcaId is null"
    " order by m.strMunicipio");

// The server's clock, when a new petition starts.
inline const QString kSqlAgora = QStringLiteral("select getdate() as datasistema");

// The terms of a district.
inline const QString kSqlTermos = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intMunicipioPrincipalId = :intMunicipioPrincipalId"
    " order by m.strMunicipio");

// The police districts of the district.
inline const QString kSqlDistritosPoliciais = QStringLiteral(
    "select intDistritoPolicialId, strDistritoPolicial from tblDistritoPolicial"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strDistritoPolicial");

// The states, for bar numbers.
inline const QString kSqlUFs =
    QStringLiteral("select intUFId, strSigla from tblUF order by strSigla");

// The server's clock and the typed on-duty date.
inline const QString kSqlDataPlantao =
    QStringLiteral("select getdate() as dataatual, fnConverterData103(:Data) as dataplantao");

// Whether a class asks for costs.
inline const QString kSqlClasseExigeCustas = QStringLiteral(
    "select bolExigeCustas from tblClasseCNJ where intClasseCNJId = :intClasseCNJId");

}  // namespace DadosPeticaoInicial
