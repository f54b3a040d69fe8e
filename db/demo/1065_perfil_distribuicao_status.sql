-- The distribution desk of the demonstration cancels distributions,
-- reactivates cases and corrects a distribution's reason or judge.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolDistribuicaoCancelar', 'rolDistribuicaoReabertura',
                                   'rolDistribuicaoAlterarClasse']
    loop
        if not exists (select from pg_auth_members m
                         join pg_roles g on g.oid = m.roleid
                         join pg_roles r on r.oid = m.member
                        where g.rolname = v_papel and r.rolname = 'perfil_distribuicao') then
            execute format('grant %I to perfil_distribuicao', v_papel);
        end if;
    end loop;
end
$$;
