-- The convict central of Vila Quiraz: the kinds of movement with the ids the
-- movement rules know (2 escape, 3 capture, 5 loss of remission, 7
-- suspension, 9 parole, 16 its revocation of suspension, 22 arrest, 23
-- revocation of parole, 29 release, 30 end of parole, 31 and 32 conventional
-- and special leave, 33 return, 34 release order, 37 new release date), the
-- earlier demonstration movements put on them, convicts in each status
-- (57 in prison, 96101 at large, 123456 in liberty, 96201 on parole, 96202 in
-- prison with a clean record), the parties linked to them, the district's
-- leave programmes, locations and covers.

insert into tblTipoMovimentacaoVEC (intTipoMovimentacaoVECId, strTipoMovimentacaoVEC, bolCapturado, bolForagido,
                                    bolLivramentoCondicional, bolRemicao, bolPerdaRemicao, bolRegimePena,
                                    bolPeriodo, bolAutomatico, bolApenado, bolLocal, bolSaida, bolData) values
    (1, 'REMIÇÃO', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N'),
    (2, 'FUGA', 'N', 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N'),
    (3, 'RECAPTURA', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'S', 'N', 'N'),
    (4, 'PROGRESSÃO DE REGIME', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N'),
    (5, 'PERDA DE DIAS REMIDOS', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', 'S', 'N', 'N', 'N'),
    (6, 'REGRESSÃO DE REGIME', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N'),
    (7, 'SURSIS DA PENA', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N'),
    (8, 'TRANSFERÊNCIA DE ESTABELECIMENTO', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N'),
    (9, 'LIVRAMENTO CONDICIONAL', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N'),
    (16, 'REVOGAÇÃO DO SURSIS', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N'),
    (22, 'PRISÃO', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'S', 'N', 'N'),
    (23, 'REVOGAÇÃO DO LIVRAMENTO CONDICIONAL', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N'),
    (29, 'SOLTURA', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S'),
    (30, 'EXTINÇÃO DO LIVRAMENTO CONDICIONAL', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N'),
    (31, 'SAÍDA TEMPORÁRIA CONVENCIONAL', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'S', 'N'),
    (32, 'SAÍDA TEMPORÁRIA ESPECIAL', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'S', 'N'),
    (33, 'RETORNO DE SAÍDA TEMPORÁRIA', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N'),
    (34, 'ALVARÁ DE SOLTURA', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N'),
    (37, 'ALTERAÇÃO DA DATA DE SOLTURA', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S'),
    (40, 'JUNTADA DE GUIA DE RECOLHIMENTO', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (41, 'INSTAURAÇÃO AUTOMÁTICA', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N')
on conflict (intTipoMovimentacaoVECId) do update
    set strTipoMovimentacaoVEC = excluded.strTipoMovimentacaoVEC, bolCapturado = excluded.bolCapturado,
        bolForagido = excluded.bolForagido, bolLivramentoCondicional = excluded.bolLivramentoCondicional,
        bolRemicao = excluded.bolRemicao, bolPerdaRemicao = excluded.bolPerdaRemicao,
        bolRegimePena = excluded.bolRegimePena, bolPeriodo = excluded.bolPeriodo,
        bolAutomatico = excluded.bolAutomatico, bolApenado = excluded.bolApenado, bolLocal = excluded.bolLocal,
        bolSaida = excluded.bolSaida, bolData = excluded.bolData;

-- The earlier movements on the kinds above: the guides joined, the remission,
-- the Christmas leave, the progression and the escape of 96101.
update tblMovimentacaoVEC set intTipoMovimentacaoVECId = 40 where intMovimentacaoVECId in (96101, 96105);
update tblMovimentacaoVEC set intTipoMovimentacaoVECId = 1, bolTrabalhoInterno = 'S', bolTrabalhoExterno = 'N'
 where intMovimentacaoVECId = 96102;
update tblMovimentacaoVEC set intTipoMovimentacaoVECId = 31 where intMovimentacaoVECId = 96103;
update tblMovimentacaoVEC set intTipoMovimentacaoVECId = 2, dtaInicio = '2010-02-02'
 where intMovimentacaoVECId = 96106;

-- ---------------------------------------------------------------- leave programmes

insert into tblSaidaTemporaria (intSaidaTemporariaId, intMunicipioComarcaId, strSaidaTemporaria, intMunicipioId,
                                bolConvencional) values
    (96201, 2101, 'SAÍDA DE NATAL E ANO NOVO', 2101, 'S'),
    (96202, 2101, 'SAÍDA DO DIA DAS MÃES', 2101, 'S'),
    (96203, 2101, 'CURSO PROFISSIONALIZANTE', 2101, 'N'),
    (96204, 2102, 'SAÍDA DE NATAL E ANO NOVO', 2102, 'S')
on conflict do nothing;
update tblMovimentacaoVEC set intSaidaTemporariaId = 96201 where intMovimentacaoVECId = 96103;

-- ---------------------------------------------------------------- convicts in each status

insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, strPai, strMae, dtaDataNascimento, strVulgo,
                        strCPF, strRG, strEnderecoResidencial, strProfissao, bolSexo, bolEscolaridade, bolEstadoCivil,
                        intApenadoStatusId, intRegimePenaId, intLocalCumprimentoPenaId, dtaInicioPena,
                        dtaTerminoPena, intPenaAno, intPenaMes, intPenaDia, dtaSoltura, intDiasMulta) values
    (96201, 2101, 'ROBERTO CARLOS PEIXOTO', 'CARLOS PEIXOTO', 'ROSA PEIXOTO', '1982-08-30', 'BETO',
     '11144477735', '1234567', 'RUA DAS FLORES, 10', 'PEDREIRO', 'M', 'EF', 'C', 6, 3, 2, '2021-02-01',
     '2027-02-01', 6, 0, 0, '2027-02-01', 10),
    (96202, 2101, 'ANA PAULA FERREIRA', 'PAULO FERREIRA', 'JOANA FERREIRA', '1995-01-12', null,
     null, '7654321', 'AVENIDA CENTRAL, 300', 'COSTUREIRA', 'F', 'EM', 'S', 1, 2, 1, '2024-06-01',
     '2028-06-01', 4, 0, 0, '2028-06-01', null)
on conflict do nothing;

-- The sums the movements leave: 57 remitted 12 days; 96101 escaped.
update tblApenado set intDiasSursis = null where intApenadoId = 57;
update tblApenado set intApenadoStatusId = 2 where intApenadoId = 96101;

insert into tblApenadoParte (intApenadoId, intParteId, intMunicipioComarcaId)
select v.apenado, v.parte, 2101
  from (values (57, 96101), (123456, 96102), (96101, 96103)) as v(apenado, parte)
on conflict do nothing;

-- ---------------------------------------------------------------- locations and covers

insert into tblProcessoVECLocalizacao (intProcessoVECId, intMunicipioComarcaId, strPredio, strSala, strEstante,
                                       strPrateleira, strCaixa, strObservacao, intUsuarioId,
                                       dtaProcessoVECLocalizacao)
select v.processo, 2101, v.predio, v.sala, v.estante, v.prateleira, v.caixa, v.observacao, 9610, v.data::timestamp
  from (values
    (96101, 'FÓRUM', 'SALA 2', 'E1', 'P1', 'CX 9', 'Autos recebidos.', '2020-01-15 11:00'),
    (96101, 'FÓRUM', 'SALA 3', 'E1', 'P2', 'CX 10', 'Mudança de sala.', '2021-03-11 09:00'))
    as v(processo, predio, sala, estante, prateleira, caixa, observacao, data)
 where not exists (select from tblProcessoVECLocalizacao l where l.intProcessoVECId = 96101);

insert into tblProcessoVECCapa (intMunicipioComarcaId, intApenadoId, strVaraOrigem, strAcusado, strArtigo, strPena,
                                strAutuacao, intProcessoVECId, strProcesso)
select 2101, 57, '1ª VARA CRIMINAL', 'JOSÉ APARECIDO NUNES', 'Art.157 § 2º', '2 ANO(S), 3 MÊS(ES), 25 DIA(S)',
       'Autuado em 15/01/2020', 96101, '57.1 - VEC (123)'
 where not exists (select from tblProcessoVECCapa c where c.intApenadoId = 57);
