#pragma once

// Three convicts of the demonstration district for the general convict
// search and its reports:
// ANA: F, 1980, PRESO, 428 days (2020-01-01 to 2021-03-04, release
// 04/03/2021), the penitentiary, no movement.
// BRUNO: M, 1990, PRESO, 500 days (release 15/05/2021), CASA DO ALBERGADO,
// one movement of its own (kind 3, 01/05/2020) and one of its case 9720.1
// (kind 4, 01/06/2020).
// CARLOS: M, 2000, EM LIBERDADE, 427 days (release 03/03/2021), the
// penitentiary.
inline const char* const kSqlApenadosPesquisa = R"sql(
insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, bolSexo, dtaDataNascimento,
                        intApenadoStatusId, intRegimePenaId, intLocalCumprimentoPenaId,
                        dtaInicioPena, dtaTerminoPena)
values (9720, 2101, 'ANA PESQUISADA', 'F', '1980-06-01', 1, 1, 1, '2020-01-01', '2021-03-04'),
       (9721, 2101, 'BRUNO PESQUISADO', 'M', '1990-06-01', 1, 1, 2, '2020-01-01', '2021-05-15'),
       (9722, 2101, 'CARLOS PESQUISADO', 'M', '2000-06-01', 4, 1, 1, '2020-01-01', '2021-03-03');
insert into tblProcessoVEC (intProcessoVECId, intMunicipioComarcaId, strNumeroProcessoVEC, intApenadoId,
                            intProcessoVECStatusId)
values (9720, 2101, '9720.1', 9721, 1);
insert into tblMovimentacaoVEC (intMovimentacaoVECId, intMunicipioComarcaId, intProcessoVECId, intApenadoId,
                                intTipoMovimentacaoVECId, dtaMovimentacaoVEC, strMovimentacaoVEC)
values (9720, 2101, null, 9721, 3, '2020-05-01 10:00', 'Remição.'),
       (9721, 2101, 9720, null, 4, '2020-06-01 10:00', 'Progressão.');
)sql";
