// The order's checks before a save: 43 named steps over the row, the parameters and what the detail shows.
#include "orders/ValidacaoPedido.h"

#include "frame/Rotinas.h"
#include "orders/RegrasCredito.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::orders {

// Runs the order's checks as a fixed list of steps sharing one Validacao, and stops at the first
// refusal. Steps read the row through novo, antigo and mudou and write through define, so some
// prepare what later ones test: the price table key of step 13 is used by 14 and 15, the condition
// key of step 16 by 17 to 20, and the flag of step 22 by 23. A column missing from the row reads
// as null. Work that must wait for the save, such as removing the network distribution, is only
// flagged here.
QVariant Validacao::novo(const char* campo) const
{
    const platform::Field* f = pedido.findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

// A new order has no earlier values, so this is null for every column while inserting, without
// asking the field. Otherwise it gives the field's value from before the edit.
QVariant Validacao::antigo(const char* campo) const
{
    if (inserindo) return {};
    const platform::Field* f = pedido.findField(QString::fromLatin1(campo));
    return f ? f->oldValue() : QVariant();
}

// While inserting, a filled column counts as changed and an empty one does not, because antigo
// gives null there.
bool Validacao::mudou(const char* campo) const
{
    const QVariant a = antigo(campo), n = novo(campo);
    // Null is compared by itself: null to 5 or 5 to null is a change, null to null is none.
    // Without this line null would be compared as text.
    if (platform::isNull(a) || platform::isNull(n)) return platform::isNull(a) != platform::isNull(n);
    // Numbers are compared by value, so an integer 10 and a decimal 10.00 are equal even where
    // their texts differ.
    if (const auto x = platform::numberOfValue(a), y = platform::numberOfValue(n); x && y) return *x != *y;
    return a.toString() != n.toString();
}

// A column the row does not have is skipped in silence, so a step can set a value without first
// testing for the column.
void Validacao::define(const char* campo, const QVariant& valor) const
{
    if (platform::Field* f = pedido.findField(QString::fromLatin1(campo))) f->setValue(valor);
}

namespace {

using R = std::optional<frame::Recusa>;
constexpr auto Aviso = QMessageBox::Warning;
constexpr auto Erro = QMessageBox::Critical;
constexpr auto Info = QMessageBox::Information;

// The field comes before the tab in this list and after it in the struct. Callers that name only a
// field can then leave the tab out.
frame::Recusa recusa(const QString& texto, QMessageBox::Icon tipo, const QString& campo = {}, const QString& aba = {})
{
    return frame::Recusa{texto, aba, campo, tipo, {}};
}

// Null reads as 0, so a test through num treats an empty column and a zero alike. Steps that must
// tell them apart call isNull.
double num(const QVariant& v) { return platform::valueOrZero(v); }
// Text made only of blanks counts as empty too.
bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }
QString texto(const QVariant& v) { return platform::textOf(v); }
// Only the presence of a row counts, not its contents. A query with a bare count(*) returns a row
// even for zero and must not be used here.
bool existe(Validacao& v, const QString& sql, const platform::Params& p) { return v.banco.exec(sql, p).rowCount() > 0; }

// 1. The category of a new order or a changed one is active (the shared routine tells the user).
R categoriaAtiva(Validacao& v)
{
    // An order saved earlier with the same category is not tested, so it can still be changed
    // after that category was deactivated.
    if (!(v.inserindo || v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO"))) return {};
    // Without the callback the step passes.
    if (!v.categoriaAtiva || v.categoriaAtiva(v.novo("SEQUENCIAL_CATEGORIA_PEDIDO"))) return {};
    // The text is empty because the callback has already told the user. The refusal is still
    // needed: it stops the save and names the field.
    return recusa({}, Aviso, u"DBEdit3"_s);
}

// 2.
R tipoFrete(Validacao& v)
{
    // The freight type is derived again from the modality at each save, so it does not keep the
    // value of an earlier modality. This step does not refuse.
    v.define("TIPO_FRETE", TipoFrete(v.novo("CODIGO_MODALIDADE_FRETE")));
    return {};
}

// 3. A changed category must have an ICMS group row for every item's product and the order's destination;
// the message names the ICMS group code (not its key) of the order's last item.
R gruposIcms(Validacao& v)
{
    const QVariant categoria = v.novo("SEQUENCIAL_CATEGORIA_PEDIDO");
    // Only a saved order whose category changed to another filled one goes on.
    if (v.inserindo || platform::isNull(categoria) || !v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO")) return {};
    // The LEFT JOIN keeps products without an ICMS group: their group code is null, EXISTS is
    // false, and they are listed as missing. The order by item key is what makes the last row the
    // order's last item.
    const platform::Result r = v.banco.exec(uR"(/*PRG# 0263*/
SELECT pr.codigo_produto, substr(pr.descricao, 1, 20), gi.codigo_grupo_icms,
       EXISTS (SELECT 1 FROM tulva_ven.item_grupo_icms g
                WHERE g.sequencial_grupo_icms = pr.sequencial_grupo_icms AND g.codigo_regiao_uf = :destino
                  AND g.sequencial_categoria_pedido = :categoria) AS tem_grupo
  FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN tulva_ven.grupo_icms gi ON gi.sequencial_grupo_icms = pr.sequencial_grupo_icms
 WHERE i.sequencial_pedido = :pedido
 ORDER BY i.sequencial_item_pedido)"_s,
                                            {{u"destino"_s, v.novo("CODIGO_REGIAO_UF")},
                                             {u"categoria"_s, categoria},
                                             {u"pedido"_s, v.novo("SEQUENCIAL_PEDIDO")}});
    QStringList faltam;
    QString grupoUltimo;
    for (int i = 0; i < r.rowCount(); ++i) {
        // This is overwritten by every item, including those that have their group row, so it ends
        // with the code of the last one read.
        grupoUltimo = texto(r.value(i, 2));
        if (!r.value(i, 3).toBool()) faltam << texto(r.value(i, 0)) + u" "_s + texto(r.value(i, 1));
    }
    if (faltam.isEmpty()) return {};
    // The line breaks in this text are two characters, a backslash and an r, as in the other
    // messages here, and not a real carriage return.
    frame::Recusa x = recusa(u"Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria "_s
                                 + texto(categoria) + u" e destino "_s + texto(v.novo("CODIGO_REGIAO_UF")) + u"\\r"_s
                                 + u"Grupo ICMS: "_s + grupoUltimo + u"\\r"_s + u"Produtos: "_s + u"\\r"_s + faltam.join(u"\\r"_s),
                             Aviso);
    // The shared helper sets no title, so this message takes the one carried by the Validacao.
    x.titulo = v.titulo;
    return x;
}

// 4 and 5. The customer's entity and the customer row: postal code, its city, the city's IBGE code.
R enderecos(Validacao& v, bool entidade)
{
    const QVariant cliente = v.novo("CODIGO_CLIENTE");
    // Without a customer there is no address to test, and the step passes.
    if (platform::isNull(cliente)) return {};
    // The entity form finds its row by the entity code equal to the customer code and takes the
    // highest entity id. The postal code and the city are joined with LEFT JOIN in both forms: a
    // missing one then shows as false or null, where an inner join would lose the row and the step
    // would pass.
    const QString sql = entidade ? uR"(/*PRG# 0263*/
SELECT e.cep, cp.cep IS NOT NULL AND cp.codigo_cidade IS NOT NULL, cd.codigo_cidade, cd.descricao, cd.codigo_municipio_ibge IS NOT NULL
  FROM tulva_ven.entidade e
  JOIN tulva_fin.cliente c ON c.id_entidade = e.id_entidade
  LEFT JOIN tulva_fin.cep cp ON cp.cep = e.cep
  LEFT JOIN tulva_fin.cidade cd ON cd.codigo_cidade = cp.codigo_cidade
 WHERE e.codigo_entidade = :cliente
 ORDER BY e.id_entidade DESC LIMIT 1)"_s
                                 : uR"(/*PRG# 0263*/
SELECT c.cep, cp.cep IS NOT NULL AND cp.codigo_cidade IS NOT NULL, cd.codigo_cidade, cd.descricao, cd.codigo_municipio_ibge IS NOT NULL
  FROM tulva_fin.cliente c
  LEFT JOIN tulva_fin.cep cp ON cp.cep = c.cep
  LEFT JOIN tulva_fin.cidade cd ON cd.codigo_cidade = cp.codigo_cidade
 WHERE c.codigo_cliente = :cliente)"_s;
    const platform::Result r = v.banco.exec(sql, {{u"cliente"_s, cliente}});
    // No row found also passes; the tests below need one.
    if (r.rowCount() == 0) return {};
    const QString cep = texto(r.value(0, 0)).trimmed();
    // The tests follow the chain from postal code to city to IBGE code, since each link can only
    // be judged when the one before it exists. An order with several gaps reports the first.
    if (cep.isEmpty())
        return recusa(entidade ? u"Verifique o cadastro de entidade!\\rCEP da entidade do cliente não informado!"_s
                               : u"Verifique o detalhe do cliente no cadastro de entidade!\\rCEP do cliente não informado!"_s,
                      Aviso);
    if (!r.value(0, 1).toBool())
        return recusa((entidade ? u"Verifique o cadastro de CEP!\\rCidade não informada para o CEP da entidade do cliente!\\rCEP: "_s
                                : u"Verifique o cadastro de CEP!\\rCidade não informada para o CEP do cliente!\\rCEP: "_s)
                          + cep,
                      Aviso);
    if (!r.value(0, 4).toBool())
        return recusa(u"Verifique o cadastro de cidade!\\rCódigo do município no IBGE não informado!\\rCidade: "_s + texto(r.value(0, 2))
                          + u" - "_s + texto(r.value(0, 3)),
                      Aviso);
    return {};
}
// The entity and the customer each have a postal code of their own, so the same test runs as two
// steps with different messages.
R enderecoEntidade(Validacao& v) { return enderecos(v, true); }
R enderecoCliente(Validacao& v) { return enderecos(v, false); }

// 6. An order without a region takes its customer's.
R regiaoVenda(Validacao& v)
{
    // Null and 0 both mean that no region was given; a region already on the order is kept.
    if (num(v.novo("SEQUENCIAL_REGIAO_VENDA")) != 0) return {};
    const QVariant regiao = v.banco.scalar(u"SELECT sequencial_regiao_venda FROM tulva_fin.cliente WHERE codigo_cliente = :cliente"_s,
                                           {{u"cliente"_s, v.novo("CODIGO_CLIENTE")}});
    if (platform::isNull(regiao))
        return recusa(u" Este cliente não tem uma região de venda cadastrada.\\r Cadastre uma região para o cliente ou informe uma região \\r na tela de seleção de pedidos."_s,
                      Info);
    // The region is written on the row before step 8 tests it. Steps 21 and 38 read it from there
    // as well.
    v.define("SEQUENCIAL_REGIAO_VENDA", regiao);
    return {};
}

// 7. The reserved note number while the detail shows its panel.
R numeroReservado(Validacao& v)
{
    // With the panel hidden the two columns are not tested, even when they hold values.
    if (!v.contexto.painelNumeroReservado) return {};
    // A number above 0 needs a series that is not blank. No number, or 0, passes without one.
    if (num(v.novo("NUMERO_RESERVADO_NOTA")) > 0 && vazio(v.novo("SERIE_RESERVADO_NOTA")))
        return recusa(u"O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!"_s, Aviso);
    // The callback runs only after the pair was accepted, and a missing callback is no refusal.
    if (v.geraRegistroNumeroReservado) v.geraRegistroNumeroReservado();
    return {};
}

// 8. In region mode the region is one the user may type for.
R permissaoRegiao(Validacao& v)
{
    // Outside region mode this step has nothing to check.
    if (v.parametros.filtroDigitacao != u"R") return {};
    const platform::Params p{{u"regiao"_s, v.novo("SEQUENCIAL_REGIAO_VENDA")}};
    // A user who may see all orders only needs a region that exists; any other user needs a row
    // linking the region to the database user.
    const bool ok = v.parametros.visualizarPedidos != 0
                        ? existe(v, u"SELECT 1 FROM tulva_ven.regiao_venda WHERE sequencial_regiao_venda = :regiao"_s, p)
                        : existe(v, u"SELECT 1 FROM tulva_fin.regiao_usuario WHERE sequencial_regiao_venda = :regiao AND usuario = tulva.usuario_banco()"_s, p);
    if (ok) return {};
    return recusa(u"Região de Venda não permitida para o usuário! "_s, Erro);
}

// 9. In team mode the team is one of the user's and the agent one of its members.
R equipeVenda(Validacao& v)
{
    // In the other modes the team's key is cleared, so an order does not keep a team from an
    // earlier mode.
    if (v.parametros.filtroDigitacao != u"E") {
        v.define("ID_EQUIPE_VENDA", QVariant());
        return {};
    }
    const QVariant equipe = v.novo("CODIGO_EQUIPE_VENDA");
    if (vazio(equipe)) return recusa(u"Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."_s, Info);
    // The user is part of the join, so a team that exists but is not the user's gives no row, just
    // like an unknown code. That is why one message covers both.
    const platform::Result r = v.banco.exec(uR"(/*PRG# 0263*/
SELECT e.id_equipe_venda, e.descricao
  FROM tulva_ven.equipe_venda e
  JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda AND u.username = tulva.usuario_banco()
 WHERE e.codigo_equipe_venda = CAST(:equipe AS numeric)
 LIMIT 1)"_s,
                                            {{u"equipe"_s, texto(equipe)}});
    if (r.rowCount() == 0)
        return recusa(u"O usuário \""_s + frame::UsuarioBanco(v.banco) + u"\" não possui permissão de cadastro de pedidos"_s + u"\\r"_s
                          + u"na Equipe de Venda informada ou a equipe de venda não existe."_s + u"\\r"_s + u"\\r"_s
                          + u"Informe uma Equipe de Venda válida!"_s,
                      Info, u"dbEquipeVenda"_s);
    // The user gives the team's code; its key and description are taken from the row just found,
    // so the three agree.
    v.define("ID_EQUIPE_VENDA", r.value(0, 0));
    v.define("DESCRICAO_EQUIPE_VENDA", r.value(0, 1));
    // The agent is found by the entity code and not by the representative code used in other
    // steps. The joins lead from that entity to its representative and on to the team's members.
    const bool membro = existe(v, uR"(/*PRG# 0263*/
SELECT 1
  FROM tulva_ven.entidade en
  JOIN tulva_fin.representante rp ON rp.id_entidade = en.id_entidade
  JOIN tulva_ven.equipe_venda_membro m ON m.codigo_representante = rp.codigo_representante
  JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = m.id_equipe_venda AND u.username = tulva.usuario_banco()
  JOIN tulva_ven.equipe_venda e ON e.id_equipe_venda = m.id_equipe_venda
 WHERE en.codigo_entidade = :agente AND e.codigo_equipe_venda = CAST(:equipe AS numeric))"_s,
                               {{u"agente"_s, v.novo("CODIGO_ENTIDADE_REPRESENTANTE")}, {u"equipe"_s, texto(equipe)}});
    if (membro) return {};
    return recusa(u"Este representante não existe ou não está relacionado\\rcom a Equipe de Venda informada !"_s, Aviso, u"DBEdit1"_s);
}

// 10.
R codigoAgente(Validacao& v)
{
    // The agent's code is kept on the Validacao and not on the row; null becomes 0.
    v.codigoAgente = num(v.novo("CODIGO_REPRESENTANTE"));
    return {};
}

// 11. A customer whose latest block row is a block buys by card only.
R clienteBloqueado(Validacao& v)
{
    // The card test comes first, so for such an order the block history is not read.
    if (texto(v.novo("TIPO_ESPECIE_COBRANCA")) == u"CT") return {};
    // Only the latest history row decides: a block followed by a row of another type no longer
    // counts. Rows without a date come last and the key settles equal dates. A customer without
    // history passes, as null is not "B".
    const QVariant tipo = v.banco.scalar(uR"(/*PRG# 0263*/
SELECT h.tipo FROM tulva_fin.historico_bloqueio_cliente h
 WHERE h.codigo_cliente = :cliente
 ORDER BY h.data DESC NULLS LAST, h.id_historico_bloqueio DESC
 LIMIT 1)"_s,
                                         {{u"cliente"_s, v.novo("CODIGO_CLIENTE")}});
    if (texto(tipo) != u"B") return {};
    return recusa(u"Não é possível realizar esta operação com um Cliente Bloqueado!"_s, Erro);
}

// 12.
R clienteDoRepresentante(Validacao& v)
{
    // One link between the customer and the representative is enough. The representative's code is
    // compared here; step 23 reaches the customer through its entity.
    if (existe(v, u"SELECT 1 FROM tulva_fin.cliente_representante WHERE codigo_cliente = :cliente AND codigo_representante = :agente"_s,
               {{u"cliente"_s, v.novo("CODIGO_CLIENTE")}, {u"agente"_s, v.novo("CODIGO_REPRESENTANTE")}}))
        return {};
    return recusa(u"Esse Cliente não é deste Representante!"_s, Erro);
}

// 13. The price table's key by its number (of the company when tables are decentralised); the
// key the header accepted is kept when it is a table of that number.
R chaveTabelaPreco(Validacao& v)
{
    // The comparison with the current key sorts true before false, so that key wins when it is
    // among the matches, and otherwise the lowest does. With tables 12 and 15 under one number, an
    // order holding 15 keeps 15 and an order holding 0 gets 12. The company counts only when the
    // parameter is 1.
    const QVariant chave = v.banco.scalar(uR"(/*PRG# 0263*/
SELECT t.sequencial_tabela_preco FROM tulva_ven.tabela_preco t
 WHERE t.numero_tabela = CAST(:numero AS numeric)
   AND (:descentralizada <> 1 OR t.codigo_empresa = :empresa)
 ORDER BY t.sequencial_tabela_preco = :atual DESC, t.sequencial_tabela_preco
 LIMIT 1)"_s,
                                          {{u"numero"_s, texto(v.novo("NUMERO_TABELA"))},
                                           {u"descentralizada"_s, v.parametros.tabelaPrecoDescentralizada},
                                           {u"empresa"_s, v.parametros.empresa},
                                           {u"atual"_s, num(v.novo("SEQUENCIAL_TABELA_PRECO"))}});
    // An unknown number writes 0 and not null, replacing any key the row held.
    v.define("SEQUENCIAL_TABELA_PRECO", platform::isNull(chave) ? QVariant(0) : chave);
    return {};
}

// 14.
R tabelaBloqueada(Validacao& v)
{
    // As in step 11, only the latest event counts, with undated rows last. The key read here is
    // the one step 13 has just written.
    const QVariant situacao = v.banco.scalar(uR"(/*PRG# 0263*/
SELECT o.situacao FROM tulva_ven.ocorrencia_tabela_preco o
 WHERE o.sequencial_tabela_preco = :tabela
 ORDER BY o.data DESC NULLS LAST, o.id_ocorrencia_tabela_preco DESC
 LIMIT 1)"_s,
                                             {{u"tabela"_s, v.novo("SEQUENCIAL_TABELA_PRECO")}});
    if (texto(situacao) != u"B") return {};
    return recusa(u"Não é possível realizar esta operação com uma Tabela Bloqueada!"_s, Erro);
}

// 15. While the table may be chosen it is the agent's or the customer's.
R tabelaDoRepresentante(Validacao& v)
{
    // When the user could not choose the table, its owner is not tested.
    if (!v.contexto.botaoTabelaPreco) return {};
    // The two sources are joined with UNION ALL because one row from either is enough; a table
    // linked to both passes all the same.
    if (existe(v, uR"(/*PRG# 0263*/
SELECT 1 FROM tulva_ven.tabela_preco_representante WHERE sequencial_tabela_preco = :tabela AND codigo_representante = :agente
UNION ALL
SELECT 1 FROM tulva_fin.cliente_tabela_preco WHERE sequencial_tabela_preco = :tabela AND codigo_cliente = :cliente)"_s,
               {{u"tabela"_s, v.novo("SEQUENCIAL_TABELA_PRECO")},
                {u"agente"_s, v.novo("CODIGO_REPRESENTANTE")},
                {u"cliente"_s, v.novo("CODIGO_CLIENTE")}}))
        return {};
    return recusa(u"Essa Tabela de Preço não pertence a este Representante!"_s, Aviso);
}

// 16.
R chaveCondicao(Validacao& v)
{
    // The user's code is turned into the key here. An unknown code writes null, which equals
    // nothing in SQL, so step 17 then refuses the order.
    v.define("SEQUENCIAL_CONDICAO_PAGAMENTO",
             v.banco.scalar(u"SELECT sequencial_condicao_pagamento FROM tulva_ven.condicao_pagamento WHERE codigo_condicao_pagamento = :codigo"_s,
                            {{u"codigo"_s, v.novo("CODIGO_CONDICAO_PAGAMENTO")}}));
    return {};
}

// 17. The condition is allowed to the customer's situation in the order's company.
R condicaoDoCliente(Validacao& v)
{
    // A link without a company holds for all companies. The last EXISTS also asks for instalments,
    // so a condition without them is refused here, with this step's message.
    if (existe(v, uR"(/*PRG# 0263*/
SELECT 1
  FROM tulva_fin.condicao_situacao cs
  JOIN tulva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
  JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = cs.sequencial_condicao_pagamento
 WHERE cs.sequencial_condicao_pagamento = :condicao AND c.codigo_cliente = :cliente
   AND (cs.codigo_empresa IS NULL OR cs.codigo_empresa = :empresa)
   AND EXISTS (SELECT 1 FROM tulva_ven.parcela_condicao p WHERE p.codigo_condicao_pagamento = cp.codigo_condicao_pagamento))"_s,
               {{u"condicao"_s, v.novo("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                {u"cliente"_s, v.novo("CODIGO_CLIENTE")},
                {u"empresa"_s, v.novo("CODIGO_EMPRESA")}}))
        return {};
    return recusa(u"Esta Condição de Pagamento não é autorizada para este Cliente!"_s, Erro);
}

// 18.
R parcelasCondicao(Validacao& v)
{
    // Instalments are stored under the condition's code while the order holds its key, hence the
    // join.
    if (existe(v, uR"(SELECT 1 FROM tulva_ven.parcela_condicao p
  JOIN tulva_ven.condicao_pagamento cp ON cp.codigo_condicao_pagamento = p.codigo_condicao_pagamento
 WHERE cp.sequencial_condicao_pagamento = :condicao)"_s,
               {{u"condicao"_s, v.novo("SEQUENCIAL_CONDICAO_PAGAMENTO")}}))
        return {};
    return recusa(u"Esta Condição de Pagamento não possui parcelas cadastradas !"_s, Erro);
}

// 19. The condition is one the order's price table accepts (the header's rule, written once).
R condicaoDaTabela(Validacao& v)
{
    // The rule lives in a database function. It takes the table's number and not its key, and an
    // answer of null counts as a refusal.
    const QVariant ok = v.banco.scalar(u"SELECT /*PRG# 270*/ tulva_ven.condicao_valida_tabela(CAST(:numero AS numeric), :condicao)"_s,
                                       {{u"numero"_s, texto(v.novo("NUMERO_TABELA"))},
                                        {u"condicao"_s, v.novo("SEQUENCIAL_CONDICAO_PAGAMENTO")}});
    if (ok.toBool()) return {};
    return recusa(u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s, Aviso);
}

// 20. The species is the customer's (or the agent's) and permitted for the condition.
R especieCobranca(Validacao& v)
{
    // Any other value of this parameter switches the step off.
    if (v.parametros.buscaEspecieCobrancaVenda != 0) return {};
    // Both queries share this list: the first uses the customer and the second the agent, each
    // with the species and the condition.
    const platform::Params p{{u"especie"_s, v.novo("ID_ESPECIE_COBRANCA")},
                             {u"cliente"_s, v.novo("CODIGO_CLIENTE")},
                             {u"agente"_s, v.novo("CODIGO_REPRESENTANTE")},
                             {u"condicao"_s, v.novo("SEQUENCIAL_CONDICAO_PAGAMENTO")}};
    // The context picks one source and there is no falling back: a species that only the agent has
    // is refused while the customer's list applies.
    if (v.contexto.especieDoCliente) {
        if (existe(v, uR"(SELECT 1 FROM tulva_fin.especie_cobranca_cliente e
 WHERE e.id_especie_cobranca = :especie AND e.codigo_cliente = :cliente
   AND tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(e.id_especie_cobranca, :condicao) = 1)"_s,
                   p))
            return {};
        return recusa(u"Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!"_s, Erro,
                      u"DBEdit11"_s);
    }
    // The same test on the agent's list. The link alone is not enough: the database function must
    // also permit the species for the condition.
    if (existe(v, uR"(SELECT 1 FROM tulva_fin.especie_cobranca_repres e
 WHERE e.id_especie_cobranca = :especie AND e.codigo_representante = :agente
   AND tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(e.id_especie_cobranca, :condicao) = 1)"_s,
               p))
        return {};
    return recusa(u"Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!"_s, Erro);
}

// 21. Region mode: the region's species, the agent of the region, the user's regions.
R regiaoEspecieAgente(Validacao& v)
{
    if (v.parametros.filtroDigitacao != u"R") return {};
    const QVariant regiao = v.novo("SEQUENCIAL_REGIAO_VENDA");
    // One reading gives two counts: all species of the region and those equal to the order's. A
    // count query returns a row even when nothing matches, so the first row can be read without a
    // test.
    const platform::Result especies = v.banco.exec(uR"(/*PRG# 0263*/
SELECT count(*), count(*) FILTER (WHERE r.id_especie_cobranca = :especie)
  FROM tulva_fin.regiao_especie_cobranca r WHERE r.sequencial_regiao_venda = :regiao)"_s,
                                                   {{u"regiao"_s, regiao}, {u"especie"_s, v.novo("ID_ESPECIE_COBRANCA")}});
    // A region without a list accepts any species. Counts of (0, 0) and (3, 1) pass, while (3, 0)
    // is refused.
    if (especies.value(0, 0).toInt() > 0 && especies.value(0, 1).toInt() == 0)
        return recusa(u"Espécie de Cobrança não permitida para esta Região de Venda! "_s, Erro);
    // The agent is given by its entity code, so the query goes through the entity to reach the
    // representative.
    const platform::Params p{{u"regiao"_s, regiao}, {u"agente"_s, v.novo("CODIGO_ENTIDADE_REPRESENTANTE")}};
    const bool agenteDaRegiao = existe(v, uR"(SELECT 1 FROM tulva_fin.regiao_representante rr
  JOIN tulva_fin.representante rp ON rp.codigo_representante = rr.codigo_representante
  JOIN tulva_ven.entidade en ON en.id_entidade = rp.id_entidade
 WHERE en.codigo_entidade = :agente AND rr.sequencial_regiao_venda = :regiao)"_s,
                                       p);
    const bool regiaoDoUsuario =
        existe(v, u"SELECT 1 FROM tulva_fin.regiao_usuario WHERE sequencial_regiao_venda = :regiao AND usuario = trim(tulva.usuario_banco())"_s, p);
    // Both facts are read beforehand, but a user who may see all orders is judged first on the
    // agent. The region then matters only if that user may not see all regions.
    if (v.parametros.visualizarPedidos != 0) {
        if (!agenteDaRegiao) return recusa(u"Este agente não é permitido para a região do cliente!"_s, Info);
        if (v.parametros.visualizarRegioes == 0 && !regiaoDoUsuario)
            return recusa(u"Região de Venda não permitida para o usuário!\\rUsuário sem permissão de visualizar todas as regiões de venda"_s, Info);
        return {};
    }
    // Other users need both the agent and the region, and one message covers either failure.
    if (agenteDaRegiao && regiaoDoUsuario) return {};
    return recusa(u"Este não é um agente válido ou \\rRegião de Venda não permitida para o usuário! "_s, Info);
}

// 22. The category is linked to the agent or the customer by the company's mode and allowed for the company.
R categoriaPedido(Validacao& v)
{
    // The parameter is kept twice, as read and as the integer in use, so that a bad stored value
    // can be noticed.
    const QVariant lido = v.parametros.filtroCategoriaLido;
    const int modo = v.parametros.filtroCategoria;
    // A null parameter is accepted and the integer is used as it stands. A stored 7 is out of
    // range, and a stored 1.5 differs from any integer, so both are refused.
    if (!platform::isNull(lido) && (modo < 0 || modo > 3 || num(lido) != modo))
        return recusa(u"Parâmetro FILTRO_CATEGORIA_PEDIDO inválido: "_s + texto(lido), Erro);
    // Mode 0 asks for a link to the agent, mode 1 for one to the customer, and 2 and 3 accept
    // either. A company permission of 0 or null opens the category to all companies, and 1 only to
    // those listed; with another value no row is found.
    const platform::Result r = v.banco.exec(uR"(/*PRG# 0263*/
SELECT coalesce(c.retorno_benef_terceiro, 0)
  FROM tulva_ven.categoria_pedido c
 WHERE c.sequencial_categoria_pedido = :categoria
   AND ((:modo IN (0, 2, 3) AND EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_representante r
                                         WHERE r.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                           AND r.codigo_representante = :agente))
     OR (:modo IN (1, 2, 3) AND EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_cliente k
                                         WHERE k.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                           AND k.codigo_cliente = :cliente)))
   AND (coalesce(c.permissao_empresa, 0) = 0
        OR (c.permissao_empresa = 1 AND EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_empresa e
                                                 WHERE e.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                                   AND e.codigo_empresa = :empresa))))"_s,
                                            {{u"categoria"_s, v.novo("SEQUENCIAL_CATEGORIA_PEDIDO")},
                                             {u"modo"_s, modo},
                                             {u"agente"_s, v.novo("CODIGO_REPRESENTANTE")},
                                             {u"cliente"_s, v.novo("CODIGO_CLIENTE")},
                                             {u"empresa"_s, v.novo("CODIGO_EMPRESA")}});
    // No row can mean a missing link or a company that is not allowed, so each message names both.
    if (r.rowCount() == 0) {
        // This local text hides the helper function of the same name until the end of the block.
        const QString texto = modo == 0   ? u"Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"_s
                              : modo == 1 ? u"Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!"_s
                                          : u"Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!"_s;
        return recusa(texto, Info);
    }
    // The flag is set only when the category was accepted, and step 23 depends on it having been
    // set in the same run.
    v.retornoBenefTerceiro = r.value(0, 0).toInt() == 1;
    return {};
}

// 23. The customer's entity is the agent's customer; a third-party return needs the third party's store.
R clienteDoAgentePorEntidade(Validacao& v)
{
    // Both queries below use the entity code; only the first one uses the agent.
    const platform::Params p{{u"entidade"_s, v.novo("CODIGO_ENTIDADE_CLIENTE")}, {u"agente"_s, v.novo("CODIGO_REPRESENTANTE")}};
    // The link is looked for through the customer's entity, so any customer of that entity linked
    // to the agent is enough.
    if (!existe(v, uR"(SELECT 1 FROM tulva_fin.cliente_representante cr
  JOIN tulva_fin.cliente c ON c.codigo_cliente = cr.codigo_cliente
  JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE e.codigo_entidade = :entidade AND cr.codigo_representante = :agente)"_s,
                p))
        return recusa(u"Este Cliente não pertence ao Agente informado! "_s, Info);
    // Only a category that returns goods from a third party needs the warehouse test.
    if (!v.retornoBenefTerceiro) return {};
    const platform::Result e = v.banco.exec(uR"(SELECT e.codigo_entidade, e.nome,
       EXISTS (SELECT 1 FROM tulva_mat.v_almoxarifado a WHERE a.id_entidade_relacionada = e.codigo_entidade)
  FROM tulva_ven.entidade e WHERE e.codigo_entidade = :entidade LIMIT 1)"_s,
                                            p);
    // The warehouse has to be related to this same entity. An unknown entity gives no row and is
    // refused as well.
    if (e.rowCount() > 0 && e.value(0, 2).toBool()) return {};
    // The name is added only when the entity was found, since there is no first row to read
    // otherwise.
    return recusa(u"Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro "_s + texto(v.novo("CODIGO_ENTIDADE_CLIENTE"))
                      + u" - "_s + (e.rowCount() > 0 ? texto(e.value(0, 1)) : QString()),
                  Erro);
}

// 24. A shipped order's category keeps its entry-consistency setting.
R categoriaEmExpedicao(Validacao& v)
{
    const QString situacao = texto(v.novo("SITUACAO_PED"));
    // The situation is compared as displayed text, accents included, so a change of those
    // descriptions has to be repeated here.
    if (v.inserindo || (situacao != u"Expedido" && situacao != u"Em Expedição") || !v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO")) return {};
    // Each setting is a subquery of its own, so the result has one row even if a category is not
    // found. Null counts as 0: a change from 1 to 0 is refused, one from null to 0 passes.
    const platform::Result r = v.banco.exec(uR"(SELECT
  (SELECT CAST(coalesce(gera_consistencia_entrada, 0) AS integer) FROM tulva_ven.categoria_pedido WHERE sequencial_categoria_pedido = :antiga),
  (SELECT CAST(coalesce(gera_consistencia_entrada, 0) AS integer) FROM tulva_ven.categoria_pedido WHERE sequencial_categoria_pedido = :nova))"_s,
                                            {{u"antiga"_s, v.antigo("SEQUENCIAL_CATEGORIA_PEDIDO")},
                                             {u"nova"_s, v.novo("SEQUENCIAL_CATEGORIA_PEDIDO")}});
    if (r.value(0, 0).toInt() == r.value(0, 1).toInt()) return {};
    return recusa(u"Não é permitido alterar a Categoria Pedido "_s + texto(v.antigo("SEQUENCIAL_CATEGORIA_PEDIDO")) + u" para categoria "_s
                      + texto(v.novo("SEQUENCIAL_CATEGORIA_PEDIDO"))
                      + u", pois divergem no parâmetro Gera Consistência Entrada."_s + u"\\r"_s
                      + u"Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou caso "_s
                      + u"\\r"_s
                      + u"seja necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo programa de "_s
                      + u"\"Exportação Produtos Expedidos\"."_s,
                  Info);
}

// The two limit steps share this form: a warning with its own title, which the plain helper does
// not set.
frame::Recusa advertencia(const QString& texto)
{
    frame::Recusa r = recusa(texto, Aviso);
    r.titulo = QString::fromUtf16(kTituloAdvertencia);
    return r;
}

// 25. The credit limit, on a new value or a changed value, customer or category.
R limiteCredito(Validacao& v)
{
    // The rule receives what changed and decides whether a consultation is needed, so an edit that
    // leaves the value, the customer and the category alone does not bring the question up again.
    if (!ConsultaLimiteCredito(v.inserindo, num(v.novo("VALOR_TOTAL")), v.mudou("VALOR_TOTAL"), v.mudou("CODIGO_CLIENTE"),
                               v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO")))
        return {};
    // The callback is tested before it is called. Without one the step passes.
    if (!v.contexto.ultrapassouLimiteCredito || !v.contexto.ultrapassouLimiteCredito()) return {};
    return advertencia(QString::fromUtf16(kUltrapassouCredito));
}

// 26. The per-order limit, always.
R limitePedido(Validacao& v)
{
    // There is no test for changes here, so an order above its limit is refused again at each
    // save.
    if (!v.contexto.ultrapassouLimitePedido || !v.contexto.ultrapassouLimitePedido()) return {};
    return advertencia(QString::fromUtf16(kUltrapassouPedidoLista));
}

// 27. The discounts within the detail's maxima (0: no maximum).
R descontosMaximos(Validacao& v)
{
    struct Maximo {
        const char* campo;
        double ate;
        const char16_t* texto;
    };
    // The order of the table is the order of the messages: when several discounts are too high,
    // the first one listed is reported.
    const Maximo maximos[] = {
        {"DESCONTO_PROMOCIONAL", v.contexto.promocionalAte, u"O desconto promocional informado é maior que o desconto promocional máximo permitido."},
        {"DESCONTO_ESPECIAL", v.contexto.especialAte, u"O desconto especial informado é maior que o desconto especial máximo permitido."},
        {"DESCONTO_DUPLICATA", v.contexto.financeiroAte, u"O desconto financeiro informado é maior que o desconto financeiro máximo permitido."},
    };
    // The maximum itself is allowed: with 5 as the maximum, 5 passes and 5.01 is refused. An empty
    // discount counts as 0.
    for (const Maximo& m : maximos)
        if (m.ate != 0 && num(v.novo(m.campo)) > m.ate) return recusa(QString::fromUtf16(m.texto), Erro);
    return {};
}

// 28.
R localEntrega(Validacao& v)
{
    // Without a chosen place the column is set to null, so a place saved earlier does not stay on
    // the order.
    v.define("SEQUENCIAL_LOCAL_ENTREGA", v.contexto.localEntregaEscolhido ? v.contexto.localEntrega : QVariant());
    return {};
}

// 29. A section of the customer's, cleared when it has none or none is chosen.
R secaoComercial(Validacao& v)
{
    const platform::Params p{{u"cliente"_s, v.novo("CODIGO_CLIENTE")}, {u"secao"_s, v.novo("ID_SECAO_COMERCIAL")}};
    // The first count tells whether the customer has sections at all, the second whether the
    // chosen one is among them. With a null section the second is 0.
    const platform::Result r = v.banco.exec(uR"(SELECT count(*), count(*) FILTER (WHERE id_secao_comercial = :secao)
  FROM tulva_ven.secao_comercial_cliente WHERE codigo_cliente = :cliente)"_s,
                                            p);
    const bool temSecoes = r.value(0, 0).toInt() > 0;
    const bool escolhida = !platform::isNull(v.novo("ID_SECAO_COMERCIAL"));
    // Only a customer with sections and an order with a choice are compared. Every other case goes
    // on to the clearing below, and step 36 then takes the section as 0.
    if (temSecoes && escolhida) {
        if (r.value(0, 1).toInt() > 0) return {};
        return recusa(u"Seção inválida para o cliente informado !"_s, Erro);
    }
    v.define("ID_SECAO_COMERCIAL", QVariant());
    return {};
}

// 30. A category that checks SUFRAMA refuses a customer whose registration expired.
R suframa(Validacao& v)
{
    // Both tables are narrowed to one key, so at most the order's own customer and category are
    // paired. Whole days are compared and the test is "later than", so the expiry day itself still
    // passes.
    const platform::Result r = v.banco.exec(uR"(SELECT to_char(c.data_validade_suframa, 'DD/MM/YYYY'),
       CAST(sysdate() AS date) > CAST(c.data_validade_suframa AS date)
  FROM tulva_fin.cliente c, tulva_ven.categoria_pedido cat
 WHERE c.codigo_cliente = :cliente AND cat.sequencial_categoria_pedido = :categoria
   AND coalesce(cat.valida_suframa, 0) = 1 AND trim(c.suframa) <> '')"_s,
                                            {{u"cliente"_s, v.novo("CODIGO_CLIENTE")}, {u"categoria"_s, v.novo("SEQUENCIAL_CATEGORIA_PEDIDO")}});
    // A null expiry date makes the comparison null, which reads as false, so it passes.
    if (r.rowCount() == 0 || !r.value(0, 1).toBool()) return {};
    // The flag tells the caller that the category was the cause, apart from the message.
    v.categoriaRecusada = true;
    return recusa(u"A data de validade SUFRAMA deste cliente venceu dia "_s + texto(r.value(0, 0)) + u"!"_s + u"\\r"_s + u"\\n"_s
                      + u"Atualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes suframa."_s,
                  Erro);
}

// 31. A platform order already grouped is not changed.
R pedidoAgrupado(Validacao& v)
{
    // The step concerns only a saved platform order, changed outside its items, in a company that
    // uses platform orders.
    if (v.inserindo || v.contexto.modificaItem || num(v.novo("PEDIDO_PLATAFORMA")) != 1 || v.parametros.utilizaPedidoPlataforma != u"1")
        return {};
    // The LEFT JOIN keeps grouped orders without an invoice, and coalesce gives them a situation
    // other than 'C', so they are counted. Only rows whose invoice is cancelled are left out.
    const QVariant notas = v.banco.scalar(uR"(/*PRG# 0263*/
SELECT count(*)
  FROM tulva_ven.distribuicao_pedido d
  JOIN tulva_ven.item_distribuicao_pedido i ON i.id_distribuicao_pedido = d.id_distribuicao_pedido
  LEFT JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = i.sequencial_pedido
 WHERE d.sequencial_pedido = :pedido AND coalesce(n.situacao, 'X') <> 'C')"_s,
                                          {{u"pedido"_s, v.novo("SEQUENCIAL_PEDIDO")}});
    if (notas.toInt() != 1) return {};
    return recusa(u"Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"_s, Erro);
}

// 32. An invoiced order whose NF-e went out is not changed.
R faturadoTransmitido(Validacao& v)
{
    // Only a change of the situation is tested; other edits of the order pass here.
    if (v.inserindo || !v.mudou("SITUACAO")) return {};
    // The situation is read from the table because the row being edited already holds the new one.
    // With several invoices, the one with the lowest key is used.
    const platform::Result r = v.banco.exec(uR"(/*PRG# 0263*/
SELECT p.situacao, nf.situacao
  FROM tulva_ven.pedido p
  LEFT JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido
  LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.sequencial_nota = n.sequencial_nota_saida AND nf.id_nota_fiscal = n.id_nota_fiscal
 WHERE p.sequencial_pedido = :pedido
 ORDER BY n.sequencial_nota_saida
 LIMIT 1)"_s,
                                            {{u"pedido"_s, v.novo("SEQUENCIAL_PEDIDO")}});
    if (r.rowCount() == 0 || texto(r.value(0, 0)) != u"F" || texto(r.value(0, 1)) == u"D") return {};
    return recusa(u"Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!"_s, Erro);
}

// 33. An indirect export names a port that exists.
R portoExportacao(Validacao& v)
{
    // The step needs the export tab to be shown and at least one export item.
    if (!v.contexto.abaExportacao || v.contexto.itensExportacao == 0) return {};
    const QVariant porto = v.novo("SEQUENCIAL_PORTO");
    if (platform::isNull(porto)) return {};
    const QVariant indireta = v.banco.scalar(u"SELECT coalesce(venda_exportacao_indireta, 0) FROM tulva_ven.categoria_pedido WHERE sequencial_categoria_pedido = :c"_s,
                                             {{u"c"_s, v.novo("SEQUENCIAL_CATEGORIA_PEDIDO")}});
    // A category that is missing or not set for indirect export gives 0 and ends the step.
    if (num(indireta) <= 0) return {};
    // A key on the row is not enough: the port has to be found in its table.
    if (existe(v, u"SELECT 1 FROM tulva_ven.porto WHERE sequencial_porto = :porto"_s, {{u"porto"_s, porto}})) return {};
    return recusa(u"ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor verifique."_s,
                  Aviso, u"DBEdit14"_s, u"Tab_Exp"_s);
}

// 34. The customer's taxpayer situation, on a new order or a changed customer or category.
R situacaoSefaz(Validacao& v)
{
    // When none of these changed, the situation already on the order is kept and no new
    // consultation is made.
    if (!(v.inserindo || v.mudou("CODIGO_CLIENTE") || v.mudou("SEQUENCIAL_CATEGORIA_PEDIDO"))) return {};
    // This value stays when the category asks for no consultation or a callback is missing.
    QString situacao = u"H"_s;
    // The conditions are read from left to right: the category is asked first, and the
    // consultation runs only when it says yes.
    if (v.contexto.ativaConsultaSefaz && v.contexto.ativaConsultaSefaz(num(v.novo("SEQUENCIAL_CATEGORIA_PEDIDO")))
        && v.consultaSituacaoCadastral)
        situacao = v.consultaSituacaoCadastral(num(v.novo("CODIGO_CLIENTE")), v.parametros.empresa);
    // The result goes to the row, to be saved, and to the Validacao, where the caller can read it.
    // No value is refused in this step.
    v.define("SITUACAO_SINTEGRA", situacao);
    v.situacaoSintegra = situacao;
    return {};
}

// 35. The re-invoicing origin; in team mode a re-invoicing order names its team.
R origem(Validacao& v)
{
    // The callback works on the order itself and comes first, so that the test below sees the
    // origin it leaves.
    if (v.marcaOrigemRefaturamento) v.marcaOrigemRefaturamento(v.pedido);
    if (v.parametros.filtroDigitacao == u"E" && texto(v.novo("ORIGEM")) == u"R" && vazio(v.novo("CODIGO_EQUIPE_VENDA")))
        return recusa(u"Atenção! Informe a Equipe de Venda!"_s, Aviso);
    return {};
}

// 36. The commercial agreement's discount, on a new order or a change of its keys.
R acordoComercial(Validacao& v)
{
    // These are the keys the agreement is chosen by, the section included. When none changed, the
    // discounts on the order stay, even if the agreement was edited since.
    const bool muda = v.inserindo || v.mudou("CODIGO_EMPRESA") || v.mudou("CODIGO_CLIENTE") || v.mudou("CODIGO_REPRESENTANTE")
                      || v.mudou("ID_ESPECIE_COBRANCA") || v.mudou("SEQUENCIAL_CONDICAO_PAGAMENTO") || v.mudou("ID_SECAO_COMERCIAL");
    if (!muda) return {};
    // Q_AcordoComercial: the agreement the price line and the discount functions read, chosen by
    // tulva_ven_pkg_condicao_desconto.acordo (the order's own rows before its head office's network).
    const platform::Result r = v.banco.exec(uR"(/*PRG# 0263*/
SELECT CASE WHEN d.codigo_cliente IS NULL OR d.codigo_cliente = :cliente THEN 0 ELSE 1 END AS rede,
       d.codigo_empresa, d.codigo_cliente, d.codigo_representante, d.id_especie_cobranca, d.sequencial_condicao_pagamento,
       coalesce(d.desconto_financeiro, 0), coalesce(d.desconto_financeiro_acrescido, 0),
       coalesce(d.desconto_instrucao, 0), coalesce(d.desconto_instrucao_acrescido, 0)
  FROM tulva_ven_pkg_condicao_desconto.acordo(CAST(:empresa AS numeric), CAST(:agente AS numeric), CAST(:cliente AS numeric),
                                              CAST(:especie AS numeric), CAST(:condicao AS numeric), CAST(:secao AS numeric)) d)"_s,
                                            {{u"empresa"_s, v.novo("CODIGO_EMPRESA")},
                                             {u"cliente"_s, num(v.novo("CODIGO_CLIENTE"))},
                                             {u"agente"_s, v.novo("CODIGO_REPRESENTANTE")},
                                             {u"especie"_s, v.novo("ID_ESPECIE_COBRANCA")},
                                             {u"condicao"_s, v.novo("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                             {u"secao"_s, num(v.novo("ID_SECAO_COMERCIAL"))}});
    // The rows become plain candidates, so the choice between them is made by a rule that needs no
    // database.
    std::vector<AcordoComercial> candidatos;
    for (int i = 0; i < r.rowCount(); ++i) {
        AcordoComercial a;
        // The SELECT gives 0 to a row without a customer or with the order's own, and 1 to one
        // found through the network: for customer 10, a row of customer 25 is a network row.
        a.rede = r.value(i, 0).toInt();
        // Columns are read by position, so adding or moving one in the SELECT changes these
        // indexes.
        a.empresa = r.value(i, 1);
        a.cliente = r.value(i, 2);
        a.representante = r.value(i, 3);
        a.especie = r.value(i, 4);
        a.condicao = r.value(i, 5);
        // From here on the values are amounts and go through num; the keys above are kept as read,
        // null included.
        a.descontoFinanceiro = num(r.value(i, 6));
        a.descontoFinanceiroAcrescido = num(r.value(i, 7));
        a.descontoInstrucao = num(r.value(i, 8));
        a.descontoInstrucaoAcrescido = num(r.value(i, 9));
        candidatos.push_back(a);
    }
    // The list is moved into the rule and must not be used after this line.
    const auto d = EscolheAcordoComercial(std::move(candidatos));
    // Without an agreement both columns become null, so an earlier agreement's discount does not
    // stay on the order.
    v.define("CONDICAO_DESCONTO_VALOR", d ? QVariant(d->valor) : QVariant());
    v.define("CONDICAO_DESCONTO_ACRESCER", d ? QVariant(d->acrescer) : QVariant());
    return {};
}

// 37.
R notaDevolucao(Validacao& v)
{
    // The visible panel is the sign that the category asks for the return invoice. A filled note
    // passes in either case.
    if (!platform::isNull(v.novo("NOTA_DEVOLUCAO")) || !v.contexto.painelNotaDevolucao) return {};
    return recusa(u"Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!"_s, Erro, u"DBNotaDevolucao"_s);
}

// 38.
R setorVenda(Validacao& v)
{
    // Without a region the sector is left as it is.
    if (num(v.novo("SEQUENCIAL_REGIAO_VENDA")) == 0) return {};
    // The sector follows the region at each save, including a region filled in by step 6.
    v.define("SEQUENCIAL_SETOR_VENDA",
             v.banco.scalar(u"SELECT sequencial_setor_venda FROM tulva_ven.regiao_venda WHERE sequencial_regiao_venda = :regiao"_s,
                            {{u"regiao"_s, v.novo("SEQUENCIAL_REGIAO_VENDA")}}));
    return {};
}

// 39. Unticking the store-network distribution takes its rows away with the save (after every
// step passed, in the save's unit: a refused save keeps them).
R distribuicaoRede(Validacao& v)
{
    // A new order has no stored rows to remove, so it counts as not ticked before.
    const double antes = v.inserindo ? 0 : num(v.antigo("DISTRIBUICAO_REDE"));
    // Only the change from 1 to 0, or to null, sets the flag. It is assigned at each run, so a
    // value left by an earlier refused save is replaced.
    v.excluiDistribuicaoRede = num(v.novo("DISTRIBUICAO_REDE")) == 0 && antes == 1;
    return {};
}

// 40. Export layouts 3 and 5 need the delivery date.
R dataEntrega(Validacao& v)
{
    const int layout = v.parametros.layoutExportacaoDados;
    // The layout is tested first: with any other layout an empty date passes.
    if ((layout != 3 && layout != 5) || !platform::isNull(v.novo("DATA_ENTREGA"))) return {};
    // The flag lets the caller mark the date besides showing the message.
    v.marcaDataEntrega = true;
    return recusa(u"É necessário informar a data de entrega!"_s, Info, u"AdrockDBDateTimeEdit1"_s);
}

// 41 and 42. Active parties.
R entidadeInativa(Validacao& v, const char* campo, const QString& sql, const char16_t* mensagem)
{
    // The caller gives the column, a query from that code to its entity, and the message. The
    // query has to name its parameter :codigo. Null and 0 mean that there is no party to test.
    const QVariant codigo = v.novo(campo);
    if (platform::isNull(codigo) || num(codigo) == 0) return {};
    const QVariant entidade = v.banco.scalar(sql, {{u"codigo"_s, codigo}});
    // Activity belongs to the entity and not to the customer or the agent, hence the reading
    // before. Any answer other than 1 is a refusal.
    if (frame::EntidadeAtiva(v.banco, num(entidade)) == 1) return {};
    return recusa(QString::fromUtf16(mensagem), Erro);
}
R clienteInativo(Validacao& v)
{
    return entidadeInativa(v, "CODIGO_CLIENTE", u"SELECT id_entidade FROM tulva_fin.cliente WHERE codigo_cliente = :codigo"_s,
                           u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}
R agenteInativo(Validacao& v)
{
    return entidadeInativa(v, "CODIGO_REPRESENTANTE", u"SELECT id_entidade FROM tulva_fin.representante WHERE codigo_representante = :codigo"_s,
                           u"Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

// 43.
R cobrancaFrete(Validacao& v)
{
    // Refused only when freight is charged under a modality other than 0 and 3: modality 1 with
    // the charge set is refused, and without it passes. An empty modality counts as 0 and passes.
    const double modalidade = num(v.novo("CODIGO_MODALIDADE_FRETE"));
    if (modalidade == 0 || modalidade == 3 || num(v.novo("COBRAR_FRETE_VENDA")) != 1) return {};
    return recusa(u"Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "_s, Erro);
}

} // namespace

// The order of this table is part of the rules: moving a step can make it read a value not yet
// written, as step 14 would before 13 or step 23 before 22. It also decides which message the user
// sees when several checks fail.
const std::vector<EtapaValidacao>& PassosValidacao()
{
    // The table is built at the first call and kept for the whole run of the program, so the
    // reference returned stays valid.
    static const std::vector<EtapaValidacao> passos = {
        {"CategoriaAtiva", categoriaAtiva},                    // 1
        {"TipoFrete", tipoFrete},                              // 2
        {"GruposIcmsCategoria", gruposIcms},                   // 3
        {"EnderecoEntidadeCliente", enderecoEntidade},         // 4
        {"EnderecoCliente", enderecoCliente},                  // 5
        {"RegiaoVenda", regiaoVenda},                          // 6
        {"NumeroReservado", numeroReservado},                  // 7
        {"PermissaoRegiao", permissaoRegiao},                  // 8
        {"EquipeVenda", equipeVenda},                          // 9
        {"CodigoAgente", codigoAgente},                        // 10
        {"ClienteBloqueado", clienteBloqueado},                // 11
        {"ClienteDoRepresentante", clienteDoRepresentante},    // 12
        {"ChaveTabelaPreco", chaveTabelaPreco},                // 13
        {"TabelaBloqueada", tabelaBloqueada},                  // 14
        {"TabelaDoRepresentante", tabelaDoRepresentante},      // 15
        {"ChaveCondicaoPagamento", chaveCondicao},             // 16
        {"CondicaoDoCliente", condicaoDoCliente},              // 17
        {"ParcelasCondicao", parcelasCondicao},                // 18
        {"CondicaoDaTabela", condicaoDaTabela},                // 19
        {"EspecieCobranca", especieCobranca},                  // 20
        {"RegiaoEspecieAgente", regiaoEspecieAgente},          // 21
        {"CategoriaPedido", categoriaPedido},                  // 22
        {"ClienteDoAgente", clienteDoAgentePorEntidade},       // 23
        {"CategoriaEmExpedicao", categoriaEmExpedicao},        // 24
        {"LimiteCredito", limiteCredito},                      // 25
        {"LimitePedido", limitePedido},                        // 26
        {"DescontosMaximos", descontosMaximos},                // 27
        {"LocalEntrega", localEntrega},                        // 28
        {"SecaoComercial", secaoComercial},                    // 29
        {"Suframa", suframa},                                  // 30
        {"PedidoAgrupado", pedidoAgrupado},                    // 31
        {"FaturadoTransmitido", faturadoTransmitido},          // 32
        {"PortoExportacao", portoExportacao},                  // 33
        {"SituacaoSefaz", situacaoSefaz},                      // 34
        {"Origem", origem},                                    // 35
        {"AcordoComercial", acordoComercial},                  // 36
        {"NotaDevolucao", notaDevolucao},                      // 37
        {"SetorVenda", setorVenda},                            // 38
        {"DistribuicaoRede", distribuicaoRede},                // 39
        {"DataEntrega", dataEntrega},                          // 40
        {"ClienteInativo", clienteInativo},                    // 41
        {"AgenteInativo", agenteInativo},                      // 42
        {"CobrancaFrete", cobrancaFrete},                      // 43
    };
    return passos;
}

// The first refusal is returned and later steps do not run; an empty result means that all of them
// passed. What earlier steps wrote is not undone: a refusal in step 14 leaves the price table key
// of step 13 on the row. An error thrown by a query goes on to the caller.
std::optional<frame::Recusa> ValidaPedido(Validacao& v)
{
    for (const EtapaValidacao& e : PassosValidacao())
        if (auto r = e.passo(v)) return r;
    return std::nullopt;
}

// This carries out what step 39 only flags, so it belongs after a passed validation and inside the
// save. The rows hang on the order's items and not on the order, so they are reached through
// item_pedido and have to go while the items still exist. An order without such rows, or a null
// key, deletes nothing.
void ExcluiDistribuicaoRede(platform::Connection& banco, const QVariant& pedido)
{
    banco.execute(uR"(DELETE FROM tulva_ven.pedido_distribuicao_rede d
 USING tulva_ven.item_pedido i
 WHERE d.sequencial_item_pedido = i.sequencial_item_pedido AND i.sequencial_pedido = :pedido)"_s,
                  {{u"pedido"_s, pedido}});
}

} // namespace tulva::orders
