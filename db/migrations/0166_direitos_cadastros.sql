-- Rights that the case registration's party screens need as the profiles
-- that open them, granted to the menu roles whose items open each screen.

-- Excluding a party from a case (the distribution desks' case registration,
-- "Excluir Parte"): the check that keeps a side of the case with a party
-- runs in a trigger with the excluding user's rights, and takes the lock of
-- the case's links.
grant execute on function fnChaveTravaPartesProcesso(integer, integer),
    fnFaltaParteNoLado(integer, integer, text, integer)
    to "rolDistribuicao", "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";
