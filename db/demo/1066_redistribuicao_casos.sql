-- Cases of the redistribution, cancel and reactivation paths (ids below
-- those the district's new cases take), all of the
-- 1ª Vara Cível (court 1, office 1, competence 1, class 7):
--   5601  in the distribution sector, ready to be redistributed by a draw
--          (competence 1 has courts 1 and 10)
--   5602  in the distribution sector with the active case 5603 appended,
--          which goes along with it
--   5604  its distribution cancelled (status 5), to be reactivated
--   5605  suspended (status 3), to be reactivated
do $$
declare
    v_caso integer;
    v_distribuicao integer;
    v_status integer;
begin
    if exists (select from tblProcesso where intProcessoId = 5601 and intMunicipioComarcaId = 2101) then
        return;
    end if;
    foreach v_caso in array array[5601, 5602, 5603, 5604, 5605]
    loop
        insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno,
                                 intNUnidadeOrigemId, strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica,
                                 intCompetenciaId, intClasseCNJId, intProcessoPrincipalId, intMunicipioId,
                                 intQuantidadeDocumentos, intVolumes, bolAssistenciaJudiciaria,
                                 bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem, bolExcepcional)
        select v_caso, 2101, v_caso, n.dv, 2024, 4101,
               lpad(v_caso::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2024.8.26.4101',
               (current_date - 30)::timestamp + time '10:00',
               case when v_caso in (5601, 5602, 5603) then 205 else 2 end, 'N', 1, 7, 0, 2101, 1, 1,
               'N', 'N', 'N', 'N', 'N', 'N'
          from (select fnCalculaMOD97((lpad(v_caso::text, 7, '0') || '2024' || '826')::numeric, 4101) as dv) n;
        insert into tblDistribuicao as d (intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                                          intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId, strMotivo,
                                          bolDistribuicaoOuRedistribuicao)
        values (2101, v_caso, (current_date - 30)::timestamp + time '10:05', 1, 1, 1, 1,
                'Distribuição da demonstração', 'D')
        returning d.intDistribuicaoId into v_distribuicao;
        insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId)
        values (v_caso, 2101, v_distribuicao);
        v_status := fnGravarStatusProcesso(2101, v_caso, 1, 2);
    end loop;
    insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, intProcessoApensadoId)
    values (2101, 5602, 5603);
    perform fnGravarStatusProcesso(2101, 5604, 5, 2);
    perform fnGravarStatusProcesso(2101, 5605, 3, 2);
end
$$;
