-- The roles that decide which menus of the main window a profile sees. The
-- main window compares their names exactly, with case, so they are created
-- with quoted names ("rolCartorio", not rolcartorio). They are granted to
-- profile roles; each one receives, in the migrations of its forms, the
-- rights that its menus need. Roles live in the whole cluster, so each is
-- made only when missing.
do $$
declare
    v_nome text;
begin
    foreach v_nome in array array[
        'rolCartorio', 'rolConsulta', 'rolVara', 'rolMagistrado', 'rolCentraldePrecatria',
        'rolCentralMandados', 'rolOficialJustica', 'rolCentralMandadosAdministrador',
        'rolCentralInquerito', 'rolConsultaVEC', 'rolVEC', 'rolContadoria', 'rolDocumento',
        'rolPreDistribuicao', 'rolAdministracao', 'rolConfiguracao', 'rolOperador',
        'rolDistribuicao', 'rolAvalJudicial', 'rolPartJudicial', 'rolPsicossocial',
        'rolDistribuicaoAlterarClasse', 'rolDistribuicaoDesmembramento',
        'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoReabertura', 'rolDistribuicaoCancelar',
        'rolDistribuicaoBaixa', 'rolDistribuicaoExterna', 'rolcomissario']
    loop
        if not exists (select from pg_roles where rolname = v_nome) then
            execute format('create role %I nologin', v_nome);
        end if;
    end loop;
end
$$;
