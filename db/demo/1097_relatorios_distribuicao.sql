-- Distributions of March 2025 of every kind the distribution listings tell
-- apart (ids below those the district's new cases take):
--   5881  drawn at 00:00:00 of 1 March, 1ª Vara Cível; plaintiff with a CPF
--         (her oldest document) and an RG, a company as defendant; legal aid
--   5882  redistributed (type 3) to the 2ª Vara Cível on 5 March after a draw
--         on 4 March, with its reason
--   5883  single court (type 4) on 6 March, right after 5882 in the listing
--   5884  by dependency (type 2) on 5881, 10 March
--   5885  a secret case, drawn on 12 March
--   5886  drawn twice (3 and 4 March) and its distribution cancelled twice
--   5887  a precatory letter (classification 3) of another court, at
--         23:59:59 of 31 March, with a party linked in secret
--   5888  an inquiry (classification 2) of the 1st police district, opened on
--         28 February and drawn on 2 March
--   5889  still in progress, drawn on 10 February
-- The external distribution's action groups of the district come along.
do $$
declare
    v record;
    v_distribuicao integer;
    v_parte integer;
    v_processoParte integer;
begin
    if exists (select from tblProcesso where intProcessoId = 5881 and intMunicipioComarcaId = 2101) then
        return;
    end if;
    for v in
        select * from (values
            (5881, timestamp '2025-03-01 00:00:00', timestamp '2025-03-01 00:00:00', 1, 1, 1, 7, 1, 'N', 'S', null::integer, null::text),
            (5882, timestamp '2025-03-04 09:00:00', timestamp '2025-03-05 14:30:00', 3, 10, 10, 7, 1, 'N', 'N', null, 'Impedimento do juiz da 1ª Vara Cível'),
            (5883, timestamp '2025-03-06 08:00:00', timestamp '2025-03-06 08:15:00', 4, 11, 11, 7, 1, 'N', 'N', null, null),
            (5884, timestamp '2025-03-10 10:00:00', timestamp '2025-03-10 10:20:00', 2, 1, 1, 7, 1, 'N', 'N', 5881, null),
            (5885, timestamp '2025-03-12 11:00:00', timestamp '2025-03-12 11:10:00', 1, 1, 1, 7, 1, 'S', 'N', null, null),
            (5886, timestamp '2025-03-03 09:00:00', timestamp '2025-03-03 09:30:00', 1, 10, 10, 7, 1, 'N', 'N', null, null),
            (5887, timestamp '2025-03-31 23:00:00', timestamp '2025-03-31 23:59:59', 1, 30, 30, 258, 1, 'N', 'N', null, null),
            (5888, timestamp '2025-02-28 16:00:00', timestamp '2025-03-02 09:00:00', 1, 2, 2, 115, 2, 'N', 'N', null, null),
            (5889, timestamp '2025-02-10 09:00:00', timestamp '2025-02-10 09:05:00', 1, 1, 1, 7, 1, 'N', 'N', null, null)
        ) t(caso, abertura, distribuicao, tipo, vara, cartorio, classe, competencia, segredo, assistencia,
            referencia, motivo)
    loop
        insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno,
                                 intNUnidadeOrigemId, strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica,
                                 intCompetenciaId, intClasseCNJId, intProcessoPrincipalId, intMunicipioId,
                                 intQuantidadeDocumentos, intVolumes, bolAssistenciaJudiciaria, monAcao,
                                 bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem, bolExcepcional)
        select v.caso, 2101, v.caso, n.dv, 2025, 4101,
               lpad(v.caso::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2025.8.26.4101',
               v.abertura, 2, v.segredo, v.competencia, v.classe, 0, 2101, 1, 1, v.assistencia, 1500.00,
               'N', 'N', 'N', 'N', 'N'
          from (select fnCalculaMOD97((lpad(v.caso::text, 7, '0') || '2025' || '826')::numeric, 4101) as dv) n;
        -- A redistributed case was drawn first at its opening.
        if v.tipo = 3 then
            insert into tblDistribuicao (intMunicipioComarcaId, intProcessoId, dtaDistribuicao, intTipoDistribuicaoId,
                                         intVaraId, intCartorioId, intJuizId, intUsuarioId,
                                         bolDistribuicaoOuRedistribuicao)
            values (2101, v.caso, v.abertura, 1, 1, 1, 1, 2, 'D');
        end if;
        insert into tblDistribuicao as d (intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                                          intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,
                                          intProcessoReferenciaId, strMotivo, intUsuarioId, intEscrivaoId,
                                          bolDistribuicaoOuRedistribuicao)
        values (2101, v.caso, v.distribuicao, v.tipo, v.vara, v.cartorio, 1, v.referencia, v.motivo,
                case when v.caso = 5883 then null else 2 end, 1,
                case when v.tipo = 3 then 'R' else 'D' end)
        returning d.intDistribuicaoId into v_distribuicao;
        insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId)
        values (v.caso, 2101, v_distribuicao);
        perform fnGravarStatusProcesso(2101, v.caso, 1, 2);
    end loop;

    -- Drawn again the next day, then cancelled twice.
    insert into tblDistribuicao as d (intMunicipioComarcaId, intProcessoId, dtaDistribuicao, intTipoDistribuicaoId,
                                      intVaraId, intCartorioId, intJuizId, intUsuarioId,
                                      bolDistribuicaoOuRedistribuicao)
    values (2101, 5886, timestamp '2025-03-04 10:00:00', 1, 1, 1, 1, 2, 'D')
    returning d.intDistribuicaoId into v_distribuicao;
    update tblProcessoReferencia set intDistribuicaoId = v_distribuicao
     where intProcessoId = 5886 and intMunicipioComarcaId = 2101;
    perform fnGravarStatusProcesso(2101, 5886, 5, 2);
    perform fnGravarStatusProcesso(2101, 5886, 5, 2);

    insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, strNumero, strDeprecante)
    values (5887, 2101, '0001234-55.2025.8.26.0100', 'Juízo da 4ª Vara Cível da Capital');
    insert into tblInquerito (intProcessoId, intMunicipioComarcaId, strNumero, intDistritoPolicialId)
    values (5888, 2101, 'IP 321/2025', 1);

    -- The parties.
    insert into tblParte (strParte, intTipoParteId) values ('Lívia Cordeiro Bastos', 1) returning intParteId into v_parte;
    insert into tblParteFisica (intParteId, strMae) values (v_parte, 'Rosa Cordeiro');
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 1, '99321831568');
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 3, '123456789');
    insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId)
    values (2101, 5881, v_parte, 1);
    insert into tblParte (strParte, intTipoParteId) values ('Transportes Serra Alta Ltda', 2) returning intParteId into v_parte;
    insert into tblParteJuridica (intParteId, strNomeFantasia) values (v_parte, 'Serra Alta');
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 2, '58810001000181');
    insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId)
    values (2101, 5881, v_parte, 2);
    -- A party whose oldest document is an RG: no document is shown.
    insert into tblParte (strParte, intTipoParteId) values ('Osmar Tavares Quintela', 1) returning intParteId into v_parte;
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 3, '998877665');
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 1, '15625009457');
    insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId)
    values (2101, 5884, v_parte, 1);
    insert into tblParte (strParte, intTipoParteId) values ('Berenice Amaral Fontes', 1) returning intParteId into v_parte;
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 1, '53273538180');
    insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId)
    values (2101, 5885, v_parte, 1);
    insert into tblParte (strParte, intTipoParteId) values ('Caio Menezes Prado', 1) returning intParteId into v_parte;
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 1, '66015961406');
    insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId,
                                  bolSegredoJustica)
    values (2101, 5887, v_parte, 1, 'S');
    insert into tblParte (strParte, intTipoParteId) values ('Ubirajara Lins Coutinho', 1) returning intParteId into v_parte;
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 1, '11957734981');
    insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId,
                                  bolParteExcluida)
    values (2101, 5887, v_parte, 2, 'S');

    -- Three parties of 5889 and two petitions of March: a judicial deposit on
    -- 5889 at the registry office, filed by its first party, and a statement
    -- on 5881 at the pre-distribution at 23:59:59 of the last day.
    insert into tblParte (strParte, intTipoParteId) values ('Heitor Vilela Campos', 1) returning intParteId into v_parte;
    insert into tblProcessoParte as pp (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId)
    values (2101, 5889, v_parte, 1) returning pp.intProcessoParteId into v_processoParte;
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 1, '03275223305');
    insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId,
                                         intTipoPeticaoId, dtaPeticaIntermediaria, strObservacao,
                                         intQuantidadeDocumentos, monValorDJO, dtaDJO, intProcessoParteId,
                                         intParteId, bolCartorio, intUsuarioId)
    values (5, 2101, 5889, 27, timestamp '2025-03-15 10:00:00', 'Depósito da condenação', 2, 2500.00,
            timestamp '2025-03-14 00:00:00', v_processoParte, v_parte, 'S', 3);
    insert into tblParte (strParte, intTipoParteId) values ('Joana Prates Ribeiro', 1) returning intParteId into v_parte;
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 1, '35899392819');
    insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId)
    values (2101, 5889, v_parte, 2);
    insert into tblParte (strParte, intTipoParteId) values ('Lucas Teles Arruda', 1) returning intParteId into v_parte;
    insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values (v_parte, 1, '58941003482');
    insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, intTipoParticipacaoId)
    values (2101, 5889, v_parte, 2);
    insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId,
                                         intTipoPeticaoId, dtaPeticaIntermediaria, strObservacao,
                                         intQuantidadeDocumentos, bolCartorio, intUsuarioId)
    values (6, 2101, 5881, 711, timestamp '2025-03-31 23:59:59', 'Manifestação do autor', 1, 'N', 2);

    -- Action groups of the external distribution's office (office 1).
    insert into tblGrupoAcao (intGrupoAcaoId, intMunicipioComarcaId, strGrupoAcao)
    values (1, 2101, 'Ações Cíveis Comuns'), (2, 2101, 'Ações Penais');
    insert into tblTipoAcaoVara (intTipoAcaoVaraId, intMunicipioComarcaId, intTipoAcaoId, intVaraId,
                                 dtaGrupoAcaoVara, intQuantidadeDistrbuicaoVara)
    values (1, 2101, 1, 1, timestamp '2025-01-01', 0), (2, 2101, 3, 1, timestamp '2025-01-01', 0),
           (3, 2101, 2, 2, timestamp '2025-01-01', 0);
    insert into tblGrupoAcaoTipoAcaoVara (intGrupoAcaoId, intTipoAcaoVaraId, intMunicipioComarcaId)
    values (1, 1, 2101), (1, 2, 2101), (2, 2, 2101), (2, 3, 2101);
    update tblProcesso set intTipoAcaoId = 1 where intMunicipioComarcaId = 2101 and intProcessoId in (5881, 5885);
    update tblProcesso set intTipoAcaoId = 3 where intMunicipioComarcaId = 2101 and intProcessoId in (5884, 5889);
    update tblProcesso set intTipoAcaoId = 2 where intMunicipioComarcaId = 2101 and intProcessoId = 5888;
end
$$;
