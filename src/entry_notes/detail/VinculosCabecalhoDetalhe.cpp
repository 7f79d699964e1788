#include "entry_notes/detail/VinculosCabecalhoDetalhe.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

const QString kMsgSolicitanteInativo =
    u"Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s;
const QString kMsgInformeFornecedor = u"Informe o Fornecedor!"_s;
const QString kMsgFornecedorDiferenteFechamento =
    u"Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!"_s;
const QString kMsgRecepcaoNaoInformada = u"Recepção do Produto não informada no Sistema!"_s;

QString TipoFechamento(bool comissao) { return comissao ? u"CG"_s : u"FG"_s; }

namespace {

// The rules a closing meets whoever asks: no title made by its species nor held, its kind, from a
// commission history or of origin 'E', tied to no other note.
const QString kRegrasFechamento = uR"(
   AND COALESCE(ec.gerar_titulo, 0) = 0 AND cce.sequencial_titulo_pagar IS NULL
   AND cce.tipo = CAST(:tipo AS varchar)
   AND (cce.id_historico_comissao_entidade IS NOT NULL OR cce.origem = 'E')
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada x
                    WHERE x.id_conta_corrente_entidade = cce.id_conta_corrente_entidade
                      AND x.sequencial_nota_entrada <> CAST(:sequencial_nota_entrada AS numeric)))"_s;

} // namespace

QString SqlFechamentosOfertados()
{
    return uR"(SELECT /*PRG #1754*/ e.codigo_entidade AS "Código Entidade", e.fantasia AS "Nome Fantasia", cce.valor AS "Valor",
       cce.id_conta_corrente_entidade AS "Código Fechamento Comissão"
  FROM tulva_ven.conta_corrente_entidade cce
  JOIN tulva_ven.entidade e ON e.id_entidade = cce.id_entidade
  JOIN tulva_fin.especie_comissao ec ON ec.id_especie_comissao = cce.id_especie_comissao
 WHERE cce.id_entidade = (SELECT f.id_entidade FROM tulva_mat.fornecedor f
                           WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric))
   AND cce.data_criacao >= (SELECT date_trunc('day', c.ini_fechamento_comissao_compra) FROM tulva.config_tulva c LIMIT 1))"_s
           + kRegrasFechamento + u"\n ORDER BY cce.id_conta_corrente_entidade"_s;
}

QString SqlFechamentoDigitado()
{
    return uR"(SELECT /*PRG #1754*/ cce.id_conta_corrente_entidade,
       (SELECT f.codigo_fornecedor FROM tulva_mat.fornecedor f WHERE f.id_entidade = cce.id_entidade
         ORDER BY f.codigo_fornecedor LIMIT 1) AS codigo_fornecedor
  FROM tulva_ven.conta_corrente_entidade cce
  JOIN tulva_fin.especie_comissao ec ON ec.id_especie_comissao = cce.id_especie_comissao
 WHERE cce.id_conta_corrente_entidade = CAST(:id AS numeric)
   AND cce.data_criacao >= (SELECT c.ini_fechamento_comissao_compra FROM tulva.config_tulva c LIMIT 1))"_s
           + kRegrasFechamento;
}

QString MensagemFechamentoNaoLocalizado(bool comissao)
{
    return u"Código de Fechamento não Localizado!\nVerifique se "_s
           + (comissao ? u"a Comissão Compra foi fechada ou "_s : u"o Frete Compra foi fechado ou "_s)
           + u"\nSe este fechamento já foi relacionado a um outra Nota Entrada ou \n"_s
           + u"Se está setado a Data de Início do Processo de Fechamento de "_s
           + (comissao ? u"Comissão de Compra"_s : u"Frete Compra"_s)
           + u" no Config do Sistema ou \nSe a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!"_s;
}

namespace {

const QString kRegrasRecepcao = uR"(
   AND r.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND r.id_entidade = (SELECT f.id_entidade FROM tulva_mat.fornecedor f
                         WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric))
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada x
                    WHERE x.nota_entrada = r.numero_nota_entrada AND x.serie = r.serie))"_s;

const QString kSemNotaVinculada = uR"(
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada v WHERE v.id_recepcao_produto = r.id_recepcao_produto))"_s;

} // namespace

QString SqlRecepcoesOfertadas()
{
    return uR"(SELECT /*PRG #1754*/ r.id_recepcao_produto AS "Código Recepção", r.data_recepcao AS "Data",
       r.numero_romaneio AS "Nº Romaneio"
  FROM tulva_ven.recepcao_produto r
 WHERE true)"_s
           + kRegrasRecepcao + kSemNotaVinculada + u"\n ORDER BY r.id_recepcao_produto"_s;
}

QString SqlRecepcaoDigitada(bool semNotaVinculada)
{
    return uR"(SELECT /*PRG #1754*/ r.id_recepcao_produto FROM tulva_ven.recepcao_produto r
 WHERE r.id_recepcao_produto = CAST(:id_recepcao_produto AS numeric))"_s
           + kRegrasRecepcao + (semNotaVinculada ? kSemNotaVinculada : QString());
}

QString SqlSolicitante()
{
    return u"SELECT /*PRG #1754*/ f.nome, f.id_entidade FROM tulva_rh.funcionario f "
           u"WHERE f.codigo_funcionario = CAST(:codigo_funcionario AS numeric)"_s;
}

} // namespace tulva::entry_notes::detail
