-- Reference rows of the party register and the party links of Vila Quiraz:
-- qualifications (4 admits legal representatives; 0 stands for none
-- informed, the value the linking screens start with), physical traits,
-- the participation types of the demonstration classes, the terms of the
-- judges at the district's courts, and the case status of cases under way
-- that the linking screens require.

insert into tblQualificacao (intQualificacaoId, strQualificacao) values
    (0, 'NÃO INFORMADA'),
    (1, 'CAPAZ'),
    (2, 'ESPÓLIO'),
    (3, 'MASSA FALIDA'),
    (4, 'INCAPAZ (COM REPRESENTANTE LEGAL)')
on conflict do nothing;

insert into tblGrupoCaracteristicaFisica (intGrupoCaracteristicaFisicaId, StrGrupoCaracteristicaFisica) values
    (1, 'CABELO'),
    (2, 'OLHOS'),
    (3, 'SINAIS PARTICULARES')
on conflict do nothing;

insert into tblTipoCaracteristicaFisica (intTipoCaracteristicaFisicaId, StrTipoCaracteristicaFisica,
                                         intGrupoCaracteristicaFisicaId) values
    (1, 'CASTANHO', 1),
    (2, 'LOURO', 1),
    (3, 'OUTROS', 1),
    (4, 'CASTANHOS', 2),
    (5, 'AZUIS', 2),
    (6, 'TATUAGEM', 3),
    (7, 'CICATRIZ', 3),
    (8, 'OUTROS', 3)
on conflict do nothing;

insert into tblClasseCNJTipoParticipacao (intClasseCNJId, intTipoParticipacaoId) values
    (7, 1), (7, 2), (7, 4),
    (283, 1), (283, 2), (283, 3), (283, 4)
on conflict do nothing;

-- Judge 1 at the civil court, judge 2 at the criminal court; a former judge
-- of the criminal court whose term has ended.
insert into tblJuiz (intJuizId, strJuiz) values
    (3, 'Heitor Magalhães Prado')
on conflict do nothing;

insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio, dtaTermino)
select v.vara, 2101, v.juiz, v.inicio::timestamp, v.termino::timestamp
  from (values (1, 1, '2020-01-01', null), (2, 2, '2021-03-01', null), (2, 3, '2015-01-01', '2021-02-28'))
       as v(vara, juiz, inicio, termino)
 where not exists (select from tblVaraJuiz j where j.intVaraId = v.vara and j.intJuizId = v.juiz);

