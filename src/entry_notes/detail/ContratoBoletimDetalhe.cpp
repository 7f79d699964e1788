#include "entry_notes/detail/ContratoBoletimDetalhe.h"

#include <cmath>
#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

long long Centavos(double valor) { return std::llround(valor * 100.0); }

// An open title of the contract: not settled and not the instalment of another entry note (the
// note itself counts as its own). The pending amounts in the lookups are written with the fixed
// Brazilian separators ("1.234,50"), whatever the server's locale.
const char* const kAbertos = R"(
       t.data_baixa IS NULL
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n
                    WHERE n.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                      AND n.sequencial_nota_entrada <> CAST(:sequencial_nota_entrada AS numeric)))";

QString ComAbertos(const char* antes, const char* depois)
{
    return QString::fromUtf8(antes) + QString::fromUtf8(kAbertos) + QString::fromUtf8(depois);
}

} // namespace

ValoresContrato ValoresDoContrato(const std::vector<TituloContrato>& titulos)
{
    long long coberto = 0, pendente = 0;
    for (const TituloContrato& t : titulos) (t.baixado || t.parcelaDeOutraNota ? coberto : pendente) += Centavos(t.valor);
    return {double(coberto) / 100.0, double(pendente) / 100.0};
}

bool VencimentoParcelaRecusado(const QDate& vencimento, const QDate& entrada)
{
    if (!entrada.isValid()) return false;
    return !vencimento.isValid() || vencimento < entrada;
}

double ValorBoletim(const std::vector<ItemBoletim>& itens)
{
    // Per outgoing note, order and client (in the order they first appear), per product, price
    // and pricing unit: the amount in cents of each product line, rounded once.
    using Grupo = std::tuple<QString, double, double>;
    using Linha = std::tuple<double, double, bool>;
    std::vector<Grupo> ordem;
    std::map<Grupo, std::map<Linha, double>> somas;
    for (const ItemBoletim& i : itens) {
        const Grupo g{i.notaSaida.isNull() ? QString() : i.notaSaida.toString(), i.pedido, i.cliente};
        if (!somas.count(g)) ordem.push_back(g);
        const bool porPeso = i.unidade.trimmed().isEmpty() || i.unidade.trimmed().compare(u"KG"_s, Qt::CaseInsensitive) == 0;
        somas[g][Linha{i.produto, i.valorUnitario, porPeso}] += (porPeso ? i.peso : i.quantidade) * i.valorUnitario;
    }
    if (ordem.empty()) return 0;
    long long total = 0;
    for (const auto& [linha, valor] : somas[ordem.front()]) total += Centavos(valor);
    return double(total) / 100.0;
}

QString SqlContratosOfertados()
{
    return ComAbertos(R"(
SELECT /*PRG #1754*/ c.id_contrato AS "Contrato", c.descricao AS "Descrição", c.id_tipo_contrato AS "Tipo",
       tc.descricao AS "Descrição Tipo",
       translate(to_char(p.pendente, 'FM999,999,999,990.00'), ',.', '.,') AS "Valor Pendente"
  FROM tulva_fin.contrato c
  LEFT JOIN tulva_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato
  JOIN (SELECT t.id_contrato, sum(t.valor) AS pendente
          FROM tulva_fin.titulo_pagar t
         WHERE t.id_contrato IS NOT NULL AND)",
                      R"(
         GROUP BY t.id_contrato) p ON p.id_contrato = c.id_contrato
 WHERE c.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric) AND p.pendente > 0
 ORDER BY c.id_contrato)");
}

QString SqlTitulosDoContrato()
{
    return uR"(
SELECT /*PRG #1754*/ c.descricao, c.codigo_fornecedor, t.valor, t.data_baixa IS NOT NULL AS baixado,
       EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n
                WHERE n.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                  AND n.sequencial_nota_entrada <> CAST(:sequencial_nota_entrada AS numeric)) AS de_outra_nota
  FROM tulva_fin.contrato c
  LEFT JOIN tulva_fin.titulo_pagar t ON t.id_contrato = c.id_contrato
 WHERE c.id_contrato = CAST(:id_contrato AS numeric))"_s;
}

QString SqlParcelasOfertadas()
{
    return ComAbertos(R"(
SELECT /*PRG #1754*/ t.sequencial_titulo_pagar AS "Sequencial", t.numero_titulo AS "Número Título",
       t.data_vencimento AS "Data Vencimento", translate(to_char(t.valor, 'FM999,999,999,990.00'), ',.', '.,') AS "Valor"
  FROM tulva_fin.titulo_pagar t
 WHERE t.id_contrato = CAST(:id_contrato AS numeric) AND)",
                      R"(
 ORDER BY t.data_vencimento DESC, t.numero_titulo DESC)");
}

QString SqlParcelaDaNota()
{
    return ComAbertos(R"(
SELECT /*PRG #1754*/ t.sequencial_titulo_pagar, t.numero_titulo, t.data_vencimento, t.valor
  FROM tulva_fin.titulo_pagar t
 WHERE t.id_contrato IS NOT NULL
   AND CASE WHEN CAST(:sequencial_titulo_pagar AS numeric) IS NOT NULL
            THEN t.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)
            ELSE t.id_contrato = CAST(:id_contrato AS numeric) AND t.numero_titulo = CAST(:numero_titulo AS varchar) END
   AND)",
                      R"(
 ORDER BY t.data_vencimento, t.numero_titulo DESC
 LIMIT 1)");
}

// The closings of the supplier's representative (representative and supplier of one entity) a
// commission history calculated, from the day of the configured start, no other note holds.
QString SqlFechamentosComissao()
{
    return uR"(
SELECT /*PRG #1754*/ a.codigo_representante AS "Código Representante", r.nome_fantasia AS "Nome Fantasia",
       translate(to_char(a.valor, 'FM999,999,999,990.00'), ',.', '.,') AS "Valor",
       a.id_conta_corrente_agente AS "Código Fechamento Comissão"
  FROM tulva_fin.conta_corrente_agente a
  JOIN tulva_fin.representante r ON r.codigo_representante = a.codigo_representante
  JOIN tulva_mat.fornecedor f ON f.id_entidade = r.id_entidade
 WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
   AND a.data_criacao >= (SELECT date_trunc('day', c.inicio_fechamento_comissao) FROM tulva.config_tulva c LIMIT 1)
   AND a.id_historico_calculo_comissao IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n
                    WHERE n.id_conta_corrente_agente = a.id_conta_corrente_agente
                      AND n.sequencial_nota_entrada <> CAST(:sequencial_nota_entrada AS numeric))
 ORDER BY a.id_conta_corrente_agente)"_s;
}

// A typed closing under the same rules, from the configured start as stored (not its day), with
// the suppliers of its representative's entity.
QString SqlFechamentoComissao()
{
    return uR"(
SELECT /*PRG #1754*/ a.id_conta_corrente_agente, a.codigo_representante, r.nome_fantasia, f.codigo_fornecedor
  FROM tulva_fin.conta_corrente_agente a
  JOIN tulva_fin.representante r ON r.codigo_representante = a.codigo_representante
  LEFT JOIN tulva_mat.fornecedor f ON f.id_entidade = r.id_entidade
 WHERE a.id_conta_corrente_agente = CAST(:id AS numeric)
   AND a.data_criacao >= (SELECT c.inicio_fechamento_comissao FROM tulva.config_tulva c LIMIT 1)
   AND a.id_historico_calculo_comissao IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n
                    WHERE n.id_conta_corrente_agente = a.id_conta_corrente_agente
                      AND n.sequencial_nota_entrada <> CAST(:sequencial_nota_entrada AS numeric))
 ORDER BY f.codigo_fornecedor)"_s;
}

// The open bulletins of the note's company, of its client or of a client whose head office has
// the note client's CNPJ.
QString SqlBoletinsOfertados()
{
    return uR"(
SELECT /*PRG #1754*/ b.id_boletim_ocorrencia_dev AS "Número", b.data_boletim AS "Data", b.sequencial_pedido AS "Pedido",
       CASE WHEN COALESCE(b.recepcao_fisica, 0) = 1 THEN 'Sim' ELSE 'Não' END AS "Efetuar Devolução Física",
       c.codigo_cliente AS "Código", c.razao_social AS "Cliente"
  FROM tulva_ven.boletim_ocorrencia_dev b
  JOIN tulva_fin.cliente c ON c.codigo_cliente = b.codigo_cliente
 WHERE COALESCE(b.nota_entrada, 0) = 0 AND COALESCE(b.operacao, '') <> 'R'
   AND b.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND (c.codigo_cliente = CAST(:codigo_cliente AS numeric) OR c.cgc_matriz = CAST(:cgc_cliente AS varchar))
 ORDER BY b.id_boletim_ocorrencia_dev)"_s;
}

// A bulletin's items with the outgoing note of their order and client, in the order the value
// takes its first group from.
QString SqlItensBoletim()
{
    return uR"(
SELECT /*PRG #1754*/ ns.sequencial_nota_saida, b.sequencial_pedido, b.codigo_cliente, i.sequencial_produto,
       COALESCE(i.valor_unitario, 0), COALESCE(i.peso, 0), COALESCE(i.quantidade, 0), COALESCE(i.codigo_unidade_medida, 'KG')
  FROM tulva_ven.boletim_ocorrencia_dev b
  JOIN tulva_ven.boletim_ocorrencia_dev_item i ON i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
  LEFT JOIN LATERAL (SELECT s.sequencial_nota_saida FROM tulva_mat.nota_saida s
                      WHERE s.sequencial_pedido = b.sequencial_pedido AND s.codigo_cliente = b.codigo_cliente
                      ORDER BY s.sequencial_nota_saida LIMIT 1) ns ON true
 WHERE b.id_boletim_ocorrencia_dev = CAST(:id_boletim AS numeric) AND COALESCE(b.operacao, '') <> 'R'
 ORDER BY ns.sequencial_nota_saida, i.sequencial_produto)"_s;
}

} // namespace tulva::entry_notes::detail
