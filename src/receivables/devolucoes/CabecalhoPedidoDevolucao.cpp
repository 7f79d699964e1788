// The return order's header checks before a save, and a new order's defaults.
#include "receivables/devolucoes/CabecalhoPedidoDevolucao.h"

#include "frame/ClausulaIn.h"
#include "frame/NumeracaoPedido.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"

#include <QDate>

namespace tulva::receivables::devolucoes {

namespace {

// Checks a return order's header against the registration tables and builds the starting header of
// a new order. ValidaCabecalhoPedido works directly on the caller's map and stops at the first
// refusal. On the way it writes keys that later steps read, so the order matters: the region is
// settled before the agent's region check, and the price table and payment terms are resolved
// before they are tested. Values written before a refusal stay in the map.
bool existe(platform::Connection& banco, const QString& sql, const platform::Params& p)
{
    return banco.exec(sql, p).rowCount() > 0;
}

// Meant for codes and identifiers, where zero means not given: 12 counts as filled, while Null,
// blanks, 0 and text that is not a number do not.
bool preenchido(const QVariant& v) { return !v.isNull() && v.isValid() && !v.toString().trimmed().isEmpty() && v.toDouble() != 0; }

// Both kinds of refusal stop the validation alike; they differ only in the message box icon.
RecusaPedido erro(const QString& t) { return {.texto = t, .tipo = QMessageBox::Critical}; }
RecusaPedido informacao(const QString& t) { return {.texto = t, .tipo = QMessageBox::Information}; }

} // namespace

// An empty result means the header passed. The caller supplies the question dialog through
// confirma, so the rules here open no window themselves.
std::optional<RecusaPedido> ValidaCabecalhoPedido(platform::Connection& banco, QVariantMap& h, const EntradaPedido& e,
                                                  const std::function<bool(const QString&)>& confirma)
{
    // Read once up front; none of the steps below changes these three fields.
    const QVariant cliente = h.value("CODIGO_CLIENTE");
    const QVariant representante = h.value("CODIGO_REPRESENTANTE");
    const QVariant empresa = h.value("CODIGO_EMPRESA");

    // 5123
    h["FORMA_PEDIDO"] = frame::BuscaValor(banco, "TULVA_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE", representante);

    // The conditions short-circuit: an edited order is never looked up, and the user is asked only
    // when another order of the day exists. Answering No returns a refusal with an empty text,
    // which still differs from the empty result that means passed.
    if (e.inserindo && PedidoDoClienteNoDia(banco, cliente, h.value("SEQUENCIAL_PEDIDO", 0))
        && !confirma(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?")))
        return RecusaPedido{.tipo = QMessageBox::Question}; // No: nothing more to say

    // The latest blocking row decides.
    if (auto r = ChecaBloqueioCliente(UltimoBloqueioCliente(banco, cliente))) return r;

    if (!existe(banco, "/* 5123 */ SELECT 1 FROM tulva_fin.cliente_representante WHERE codigo_cliente = :c AND codigo_representante = :r",
                {{"c", cliente}, {"r", representante}}))
        return erro(QStringLiteral("Esse Cliente não é desse Representante!"));

    const auto regiao = RegiaoDoPedido(h.value("SEQUENCIAL_REGIAO_VENDA"),
                                       frame::BuscaValor(banco, "TULVA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", cliente));
    if (regiao.recusa) return regiao.recusa;
    // A region taken from the customer brings its name along.
    if (regiao.regiao != h.value("SEQUENCIAL_REGIAO_VENDA"))
        h["REGIAO_VENDA"] = frame::BuscaValor(banco, "TULVA_VEN.REGIAO_VENDA", "DESCRICAO", "SEQUENCIAL_REGIAO_VENDA", regiao.regiao);
    // Must come after the comparison above, which needs the old value to notice that the region
    // changed.
    h["SEQUENCIAL_REGIAO_VENDA"] = regiao.regiao;

    {
        const QVariant codigo = h.value("CODIGO_EQUIPE_VENDA");
        const bool informado = preenchido(codigo);
        platform::Result equipes;
        // The teams are loaded only for filter E; with another filter the result stays empty and
        // DecideEquipe receives a count of 0. A code that is not filled goes in as Null, which
        // switches the code condition off, so all teams of the connected user are listed instead
        // of only those with that code.
        if (e.filtro == QLatin1String("E"))
            equipes = banco.exec(R"(/* 5123 */ SELECT DISTINCT e.id_equipe_venda, e.codigo_equipe_venda, e.descricao
                                      FROM tulva_ven.equipe_venda e
                                      JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda
                                     WHERE upper(u.username) = upper(session_user)
                                       AND (CAST(:codigo AS numeric) IS NULL OR e.codigo_equipe_venda = CAST(:codigo AS numeric))
                                     ORDER BY e.codigo_equipe_venda)",
                                 {{"codigo", informado ? codigo : QVariant()}});
        const auto d = DecideEquipe(e.filtro, informado, equipes.rowCount() > 0, equipes.rowCount(), frame::UsuarioBanco(banco));
        switch (d.acao) {
        case DecisaoEquipe::Limpa: h["ID_EQUIPE_VENDA"] = QVariant(); break;
        case DecisaoEquipe::Recusa: return d.recusa;
        case DecisaoEquipe::UsaInformada: case DecisaoEquipe::UsaUnica:
            // Identifier, code and description come from the same first row, so the three always
            // describe one team.
            h["ID_EQUIPE_VENDA"] = equipes.value(0, 0);
            h["CODIGO_EQUIPE_VENDA"] = equipes.value(0, 1);
            h["DESCRICAO_EQUIPE_VENDA"] = equipes.value(0, 2);
            break;
        }
    }

    {
        // 0263
        const platform::Params p{{"empresa", empresa}, {"rep", representante}, {"cliente", cliente},
                                 {"categoria", h.value("SEQUENCIAL_CATEGORIA_PEDIDO")}};
        // The outer SELECT has no FROM, so it always gives one row: a company without parameters
        // yields Null in the first column, not an empty result. In the last column a category with
        // permissao_empresa Null or 0 is open to every company, 1 needs a row for this company in
        // categoria_pedido_empresa, and another value is refused.
        const auto r = banco.exec(R"(/* 0263 */ SELECT
              (SELECT filtro_categoria_pedido FROM tulva_ven.parametros WHERE codigo_empresa = :empresa),
              EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_representante
                       WHERE sequencial_categoria_pedido = :categoria AND codigo_representante = :rep),
              EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_cliente
                       WHERE sequencial_categoria_pedido = :categoria AND codigo_cliente = :cliente),
              EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido c
                       WHERE c.sequencial_categoria_pedido = :categoria
                         AND (coalesce(c.permissao_empresa, 0) = 0
                              OR (c.permissao_empresa = 1 AND EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_empresa ce
                                    WHERE ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                      AND ce.codigo_empresa = :empresa)))))", p);
        if (auto recusa = ChecaCategoria(r.value(0, 0), r.value(0, 1).toBool(), r.value(0, 2).toBool(), r.value(0, 3).toBool()))
            return recusa;
    }

    // When this holds, both price table queries below look only at tables of the order's company;
    // otherwise the company is ignored.
    const bool descentralizada =
        frame::BuscaValor(banco, "TULVA_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA", "CODIGO_EMPRESA", empresa).toInt() == 1;
    // The key is derived again from the table number on each validation, replacing what the header
    // carried. Where several tables share the number, the lowest key is taken: 14 before 20.
    h["SEQUENCIAL_TABELA_PRECO"] = banco.scalar(R"(/* 5123 */ SELECT sequencial_tabela_preco FROM tulva_ven.tabela_preco
                                                   WHERE numero_tabela = :numero AND (NOT :descentralizada OR codigo_empresa = :empresa)
                                                   ORDER BY sequencial_tabela_preco LIMIT 1)",
                                                {{"numero", h.value("NUMERO_TABELA")}, {"descentralizada", descentralizada}, {"empresa", empresa}});

    // With the price table field disabled, the key above is still resolved but its link to the
    // representative is not tested.
    if (e.tabelaPrecoHabilitada
        && !existe(banco, R"(/* 5123 */ SELECT 1 FROM tulva_ven.tabela_preco_representante tr
                               JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = tr.sequencial_tabela_preco
                              WHERE tr.sequencial_tabela_preco = :tabela AND tr.codigo_representante = :rep
                                AND (NOT :descentralizada OR t.codigo_empresa = :empresa))",
                   {{"tabela", h.value("SEQUENCIAL_TABELA_PRECO")}, {"rep", representante},
                    {"descentralizada", descentralizada}, {"empresa", empresa}}))
        return erro(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"));

    // The user's code is turned into the key first, because the authorisation query below works on
    // the key.
    h["SEQUENCIAL_CONDICAO_PAGAMENTO"] = frame::BuscaValor(banco, "TULVA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                                           "CODIGO_CONDICAO_PAGAMENTO", h.value("CODIGO_CONDICAO_PAGAMENTO"));
    // Payment terms are authorised for the customer's situation, not for the customer directly, so
    // changing that situation changes which terms pass.
    if (!existe(banco, R"(/* 5123 */ SELECT 1 FROM tulva_fin.condicao_situacao cs
                           JOIN tulva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
                          WHERE c.codigo_cliente = :cliente AND cs.sequencial_condicao_pagamento = :condicao)",
                {{"cliente", cliente}, {"condicao", h.value("SEQUENCIAL_CONDICAO_PAGAMENTO")}}))
        return erro(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"));

    // One list decides, not both: the customer's own when the flag is set, otherwise the
    // representative's.
    if (e.especiePagamentoCliente) {
        if (!existe(banco, "/* 5123 */ SELECT 1 FROM tulva_fin.especie_cobranca_cliente WHERE id_especie_cobranca = :e AND codigo_cliente = :c",
                    {{"e", h.value("ID_ESPECIE_COBRANCA")}, {"c", cliente}}))
            return erro(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"));
    } else if (!existe(banco, "/* 5123 */ SELECT 1 FROM tulva_fin.especie_cobranca_repres WHERE id_especie_cobranca = :e AND codigo_representante = :r",
                       {{"e", h.value("ID_ESPECIE_COBRANCA")}, {"r", representante}})) {
        return erro(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"));
    }

    // The region tested is the one settled earlier, possibly taken from the customer. With
    // visualizarPedidos at 0 the region must be assigned to the connected user; with another value
    // it is enough that it is assigned to some user.
    if (e.filtro == QLatin1String("R")
        && !existe(banco, R"(/* 5123 */ SELECT 1 FROM tulva_fin.regiao_representante rr
                               JOIN tulva_fin.representante r ON r.codigo_representante = rr.codigo_representante
                              WHERE r.id_entidade = :entidade AND rr.sequencial_regiao_venda = :regiao
                                AND EXISTS (SELECT 1 FROM tulva_fin.regiao_usuario u
                                             WHERE u.sequencial_regiao_venda = rr.sequencial_regiao_venda
                                               AND (:todos OR upper(u.usuario) = upper(session_user))))",
                   {{"entidade", h.value("CODIGO_ENTIDADE_REPRESENTANTE")}, {"regiao", h.value("SEQUENCIAL_REGIAO_VENDA")},
                    {"todos", e.visualizarPedidos != 0}}))
        return informacao(QStringLiteral("Este não é um agente válido! "));

    // Unlike the earlier link check, this one goes by the customer's entity code, so the header's
    // customer code and entity code must each lead to a customer of this representative.
    if (!existe(banco, R"(/* 5123 */ SELECT 1 FROM tulva_fin.cliente c
                           JOIN tulva_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente
                          WHERE c.codigo_entidade = :entidade AND cr.codigo_representante = :rep)",
                {{"entidade", h.value("CODIGO_ENTIDADE_CLIENTE")}, {"rep", representante}}))
        return informacao(QStringLiteral("Este Cliente não pertence ao Agente informado! "));

    // Reached only once the checks above have passed; just the section check can still refuse
    // after it.
    frame::GravaClausulaIn(banco, 0, h.value("SEQUENCIAL_PEDIDO"));

    const bool temSecoes = existe(banco, "/* 5123 */ SELECT 1 FROM tulva_ven.secao_comercial_cliente WHERE codigo_cliente = :c",
                                  {{"c", cliente}});
    // A section is tested only when the customer has sections and one was given. In the other
    // cases it is set to Null, so a section left over from another customer is not kept.
    if (temSecoes && preenchido(h.value("ID_SECAO_COMERCIAL"))) {
        if (!existe(banco, "/* 5123 */ SELECT 1 FROM tulva_ven.secao_comercial_cliente WHERE codigo_cliente = :c AND id_secao_comercial = :s",
                    {{"c", cliente}, {"s", h.value("ID_SECAO_COMERCIAL")}}))
            return erro(QStringLiteral("Seção inválida para o cliente informado !"));
    } else {
        h["ID_SECAO_COMERCIAL"] = QVariant();
    }
    return std::nullopt;
}

bool PedidoDoClienteNoDia(platform::Connection& banco, const QVariant& cliente, const QVariant& pedido)
{
    // The day comes from the database server, so the clock of the user's machine does not affect
    // the check.
    const QDate hoje = frame::DataServidor(banco).date();
    // An order without a number is compared as 0, because in SQL a comparison with Null is never
    // true and would hide every existing order.
    const QVariant outro = pedido.isValid() && !pedido.isNull() ? pedido : QVariant(0);
    // The half-open range also catches issue dates that carry a time: for 10 March it runs from
    // midnight up to, but not including, midnight of 11 March. The order itself is left out so
    // that it does not count as its own duplicate.
    return existe(banco, R"(/* 5123 */ SELECT 1 FROM tulva_ven.pedido
                             WHERE codigo_cliente = :cliente AND data_emissao >= :dia AND data_emissao < :dia + 1
                               AND sequencial_pedido <> :pedido)",
                  {{"cliente", cliente}, {"dia", hoje}, {"pedido", outro}});
}

QVariant UltimoBloqueioCliente(platform::Connection& banco, const QVariant& cliente)
{
    // On equal dates the higher identifier counts as the later one: of rows 8 and 9 with the same
    // date, 9 decides.
    return banco.scalar(R"(/* 5123 */ SELECT tipo FROM tulva_fin.historico_bloqueio_cliente
                            WHERE codigo_cliente = :cliente
                            ORDER BY data DESC, id_historico_bloqueio DESC LIMIT 1)",
                        {{"cliente", cliente}});
}

QVariantMap NovoPedidoDevolucao(platform::Connection& banco, double codigoEmpresa)
{
    // Taken first because the same number serves as key, as visible order number and in the
    // occurrence record below.
    const double pedido = frame::ProximoSequencialPedido(banco, codigoEmpresa);
    const QString usuario = frame::UsuarioBanco(banco);
    const QDate hoje = QDate::currentDate();

    QVariantMap h;
    h["SEQUENCIAL_PEDIDO"] = pedido;
    h["CODIGO_EMPRESA"] = codigoEmpresa;
    h["USUARIO_DIGITACAO"] = usuario;
    h["MERCADO"] = QStringLiteral("I");
    h["SITUACAO"] = QStringLiteral("A");
    h["DATA_CHEGADA"] = hoje;
    h["DATA_EMISSAO"] = hoje;
    h["PERCENTUAL_FATURAMENTO"] = 0;
    h["PERCENTUAL_RECEBIMENTO"] = 0;
    // The cast to an integer keeps all digits: a double of 1234567 would be written as
    // 1.23457e+06.
    h["NUMERO_PEDIDO"] = QString::number(qint64(pedido));
    h["ORDEM_CARREGAMENTO"] = 0;

    // The occurrence is recorded only when the setting is exactly 1. The header itself is only
    // returned here, not saved.
    if (frame::LeConfig(banco, "controla_numeracao_pedido").toInt() == 1) frame::GravaOcorrenciaPedido(banco, pedido, codigoEmpresa);
    return h;
}

} // namespace tulva::receivables::devolucoes
