// The frame of the return-note layouts: the rural property, the header, items and reference
// queries, the one job of a call, the item limit and the marking in the job's unit.
#include "layouts/return_notes/CicloNotaDevolucao.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/ImpressoraDoHost.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

namespace {

QString Tag(const std::optional<EtiquetaPrograma>& etiqueta) { return etiqueta ? Etiqueta(*etiqueta) : QString(); }
QString Tag(const LeiauteDevolucao& l) { return Tag(l.etiqueta); }

// The rural property the screen holds: its six values, "0" when empty; none when the id matches
// no property.
struct Propriedade {
    QString endereco, bairro, cidade, cep, uf, inscricao;
};
std::optional<Propriedade> LePropriedade(platform::Connection& banco, const std::optional<EtiquetaPrograma>& etiqueta, double id)
{
    const auto consulta = banco.prepare(u"SELECT "_s + Tag(etiqueta) + uR"(
               coalesce(nullif(p.endereco, ''), '0') AS endereco,
               coalesce(nullif(p.bairro, ''), '0') AS bairro,
               coalesce(nullif(p.cidade, ''), '0') AS cidade,
               coalesce(nullif(p.cep, ''), '0') AS cep,
               coalesce(nullif(p.uf, ''), '0') AS uf,
               coalesce(nullif(p.inscricao_produtor, ''), '0') AS inscricao_produtor
          FROM tulva_coop.propriedade_rural p
         WHERE p.id_propriedade_rural = CAST(:propriedade AS numeric)
         LIMIT 1)"_s);
    const platform::Result r = consulta->exec({{u"propriedade"_s, id}});
    if (r.rowCount() == 0) return std::nullopt;
    return Propriedade{r.value(0, 0).toString(), r.value(0, 1).toString(), r.value(0, 2).toString(),
                       r.value(0, 3).toString(), r.value(0, 4).toString(), r.value(0, 5).toString()};
}

// The header query: one row per selected return. The property's values are bound parameters
// (an apostrophe in an address is data, never part of the statement).
QString TextoCabecalho(Cabecalho cabecalho, const std::optional<EtiquetaPrograma>& etiqueta, bool propriedade,
                       OrdemCabecalho ordem = OrdemCabecalho::PorDevolucao,
                       EntidadeCabecalho entidade = EntidadeCabecalho::Obrigatoria)
{
    const QString endereco = propriedade ? uR"(
               CAST(:endereco_propriedade AS varchar) AS endereco_cliente,
               CAST(:bairro_propriedade AS varchar) AS bairro_cliente,
               CAST(:inscricao_propriedade AS varchar) AS inscricao_estadual_cliente,
               CAST(:cidade_propriedade AS varchar) AS cidade_cliente,
               CAST(:cep_propriedade AS varchar) AS cep_cliente,
               CAST(:uf_propriedade AS varchar) AS uf_cliente,)"_s
                                         : uR"(
               coalesce(c.endereco, '') || ' ' || coalesce(c.numero, '') AS endereco_cliente,
               c.bairro AS bairro_cliente,
               CASE WHEN c.uf = 'EX' THEN '' ELSE c.inscricao_estadual END AS inscricao_estadual_cliente,
               c.cidade AS cidade_cliente,
               CASE WHEN c.uf = 'EX' THEN '' ELSE c.cep END AS cep_cliente,
               CASE WHEN c.uf = 'EX' THEN '' ELSE c.uf END AS uf_cliente,)"_s;
    // The entry time is the database server's clock (HoraImpressa), read once a call.
    const QString hora = cabecalho == Cabecalho::Simples ? QString()
                                                           : u"\n               CAST(:hora_entrada AS varchar) AS hora_entrada,"_s;
    const QString substituicao = cabecalho != Cabecalho::Completo ? QString() : uR"(,
               tulva_fis.base_icms_substituicao_entr(ne.sequencial_nota_entrada) AS base_icms_substituicao,
               tulva_fis.valor_icms_substituicao_entr(ne.sequencial_nota_entrada) AS imposto_icms_substituicao)"_s;
    return u"SELECT "_s + Tag(etiqueta) + uR"(
               d.sequencial_devolucao_cliente AS id_devolucao_cliente,
               d.situacao AS situacao_devolucao, d.observacao,
               ne.observacoes, ne.sequencial_nota_entrada, ne.nota_entrada, ne.codigo_empresa, ne.codigo_fornecedor,
               ne.especie, ne.serie, ne.data_entrada, ne.data_emissao, ne.total_produtos, ne.valor_total,
               ne.descontos AS desconto, ne.frete, ne.despesas_acessorias, ne.especie_volumes, ne.situacao, ne.tipo_nota,
               ne.peso_bruto, ne.peso_liquido,)"_s
         + hora + uR"(
               CASE WHEN ne.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete,
               (SELECT sum(i.quantidade)
                  FROM tulva_ven.devolucao_cliente_nota dn
                  JOIN tulva_ven.devolucao_cliente_item i ON i.sequencial_devolucao_cliente_nota = dn.sequencial_devolucao_cliente_nota
                 WHERE dn.sequencial_devolucao_cliente = d.sequencial_devolucao_cliente) AS quantidade_volumes,
               c.codigo_cliente, c.sequencial_regiao_venda, c.nome_fantazia, c.email AS e_mail, c.fone AS fone_cliente,
               c.cep_cobranca, c.cidade_cobranca,
               coalesce(c.endereco_cobranca, '') || ' ' || coalesce(c.numero_cobranca, '') AS endereco_cobranca,
               c.bairro_cobranca, c.uf_cobranca, c.fone_cobranca, c.tipo_pessoa, c.cgc_matriz, c.codigo_conta_contabil,
               c.suframa, c.data_validade_suframa, c.limite_credito, c.id_entidade, tc.descricao AS ramo_atividade,
               c.razao_social AS razao_social_cadastro, c.cgc AS cgc_cadastro,
               e.codigo_entidade || ' - ' || e.nome AS razao_social_cliente,)"_s
         + endereco + uR"(
               CASE WHEN cfg.calculo_faturamento = 'METODO_C'
                    THEN CASE WHEN e.uf = 'EX' THEN '' ELSE translate(e.cpf_cnpj, '.-/', '') END
                    ELSE CASE WHEN c.uf = 'EX' THEN '' ELSE c.cgc END END AS cgc_cliente,
               ne.sequencial_transportadora,
               CASE WHEN ne.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE t.razao_social END AS razao_social_transportadora,
               CASE WHEN t.sequencial_transportadora IS NULL THEN NULL
                    ELSE coalesce(t.endereco, '') || ' ' || coalesce(t.numero, '') END AS endereco_transportadora,
               t.bairro AS bairro_transportadora, t.cidade AS cidade_transportadora, t.cep AS cep_transportadora,
               t.uf AS uf_transportadora, t.cgc AS cgc_transportadora, t.inscricao_estadual AS inscricao_estadual_transp,
               t.telefone AS fone_transportadora, t.fax AS fax_transportadora, t.placa_veiculo,
               etr.tipo_entidade AS tipo_pessoa_transp,
               tulva_mat.f_natureza_operacao(ne.sequencial_nota_entrada) AS codigo_natureza_operacao,
               nat.nome AS descricao_natureza_operacao,
               tulva_mat.f_aliquota_icms(ne.sequencial_nota_entrada) AS aliquota_icms,
               tulva_mat.f_base_icms(ne.sequencial_nota_entrada) AS base_icms,
               tulva_mat.f_valor_icms(ne.sequencial_nota_entrada) AS imposto_icms,
               tulva_mat.f_valor_ipi(ne.sequencial_nota_entrada) AS valor_total_ipi)"_s
         + substituicao + uR"(
          FROM tulva_ven.devolucao_cliente d
          JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada
          JOIN tulva_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente
          )"_s + (entidade == EntidadeCabecalho::Opcional ? u"LEFT JOIN"_s : u"JOIN"_s) + uR"( tulva_ven.entidade e ON e.id_entidade = c.id_entidade
          LEFT JOIN (SELECT calculo_faturamento FROM tulva.config_tulva LIMIT 1) cfg ON true
          LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = ne.sequencial_transportadora
          LEFT JOIN tulva_ven.entidade etr ON etr.id_entidade = t.id_entidade
          LEFT JOIN tulva_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente
          LEFT JOIN tulva_mat.natureza_operacao nat
                 ON nat.codigo_natureza_operacao = tulva_mat.natureza_devolucao(ne.sequencial_nota_entrada)
         WHERE d.sequencial_devolucao_cliente IN (SELECT numero FROM tulva.clausula_in WHERE chave = 0)
         ORDER BY )"_s
         + (ordem == OrdemCabecalho::PorNotaEntrada ? u"ne.nota_entrada, "_s : QString()) + u"d.sequencial_devolucao_cliente"_s;
}

} // namespace

QString TextoItensDevolucao(const LeiauteDevolucao& l)
{
    return u"SELECT "_s + Tag(l) + uR"(
               i.id_devolucao_cliente_item, i.sequencial_devolucao_cliente_nota AS id_devolucao_cliente_nota,
               i.sequencial_produto, i.quantidade, i.valor_unitario, i.peso,
               CASE WHEN p.codigo_unidade_medida = 'KG' THEN i.peso * i.valor_unitario
                    ELSE i.quantidade * i.valor_unitario END AS valor_total_produto,
               p.codigo_produto, p.descricao_faturamento AS descricao_produto, p.codigo_unidade_medida,
               cf.codigo_classificacao AS classificacao_fiscal, g.codigo_situacao_tributaria, g.observacao,
               isp.desconto, g.aliquota AS aliquota_icms, ns.nota_saida, CAST(0 AS numeric) AS valor_desconto
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_ven.devolucao_cliente_item i ON i.sequencial_devolucao_cliente_nota = dn.sequencial_devolucao_cliente_nota
          JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
          JOIN tulva_ven.item_saida_produto isp ON isp.sequencial_nota_saida = ns.sequencial_nota_saida
                                               AND isp.sequencial_produto = i.sequencial_produto
          JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
          JOIN tulva_mat.estado es ON es.uf = c.uf
          JOIN tulva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                          AND g.codigo_regiao_uf = es.codigo_regiao_uf
                                          AND g.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
          LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
        UNION ALL
        SELECT 0, 0, 0, 0, 0, 0, 0, NULL, 
               CASE ds.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  '
                                     WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  ' ELSE '' END
               || trim(to_char(ds.percentual, '990.00')) || '%',
               NULL, NULL, NULL, NULL, 0, 0, 0, ds.valor
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_mat.nota_saida_desconto ds ON ds.sequencial_nota_saida = dn.sequencial_nota_saida
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
           AND ds.tipo_desconto <> 'ES')"_s;
}

namespace {

// The items of a return: its products, then the referred outgoing notes' discounts but "ES"
// (their CODIGO_PRODUTO empty: after the products), by CODIGO_PRODUTO and then the first column.
QString TextoItens(const LeiauteDevolucao& l)
{
    return TextoItensDevolucao(l) + u"\n         ORDER BY codigo_produto, id_devolucao_cliente_item"_s;
}

QString TextoReferencias(const LeiauteDevolucao& l) { return TextoReferenciasDevolucao(l.etiqueta); }
} // namespace

QString TextoReferenciasDevolucao(std::optional<EtiquetaPrograma> etiqueta)
{
    return u"SELECT "_s + Tag(etiqueta) + uR"(
               ns.nota_saida, ns.data_emissao
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
         ORDER BY dn.sequencial_devolucao_cliente_nota)"_s;
}

namespace {

bool TemProduto(const platform::Dataset& itens) { return !itens.field(u"CODIGO_PRODUTO"_s).isNull(); }

void ImprimeNota(platform::MatrixPrinter& impressora, const LeiauteDevolucao& l, platform::Query& nota,
                 platform::Query& itens, platform::Query& referencias)
{
    EstadoNota estado;
    estado.inicia(l.primeiraLinhaItem - 1);
    const double numero = nota.field(u"NOTA_ENTRADA"_s).asFloat();
    ImprimeBloco(impressora, l.cabecalhoNota, Contexto{nota, estado, numero});

    // Items: each row one line down from where the last one ended.
    int contagem = 0;
    const QVariant devolucao = nota.field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
    itens.close();
    itens.bind(u"id_devolucao_cliente"_s, devolucao);
    itens.open();
    for (itens.first(); !itens.eof(); itens.next()) {
        ++estado.linha;
        ++contagem;
        if (TemProduto(itens)) {
            ImprimeBloco(impressora, l.produto, Contexto{itens, estado, numero});
        } else if (itens.field(u"OBSERVACAO"_s).asString().isEmpty()) {
            ImprimeBloco(impressora, l.desconto, Contexto{itens, estado, numero});
        } else {
            const int contadas = estado.linhasItens;
            ImprimeTextoLinhas(impressora, estado, itens.field(u"OBSERVACAO"_s).asString(), l.colunaImprimeLinhas);
            estado.linhasItens = contadas; // an observation's lines move the line, not the count
        }
    }

    // The entry note's observations: a blank line, then one piece a line, each piece counted.
    ++estado.linha;
    QString observacoes = frame::JuntaLinhas(nota.field(u"OBSERVACOES"_s).asString()).trimmed();
    while (!observacoes.isEmpty()) {
        ++estado.linha;
        ++contagem;
        impressora.Imp(estado.linha, l.colunaObservacao, observacoes.left(l.larguraObservacao));
        observacoes = observacoes.mid(l.larguraObservacao);
    }
    if (contagem > l.limiteItens) throw NotaRecusada(u"A nota possui mais itens que o permitido!"_s);

    ImprimeBloco(impressora, l.rodape, Contexto{nota, estado, numero});

    QVariantHash semValores; // the frame's own forms keep nothing across returns
    ImprimeReferencias(NotaDevolucao{impressora, l, nota, referencias, itens, semValores}, devolucao);

    // The stub, and its item list: the items again from the first row, a line each.
    ImprimeBloco(impressora, l.canhoto, Contexto{nota, estado, numero});
    if (l.canhotoItens) {
        int k = 0;
        for (itens.first(); !itens.eof(); itens.next(), ++k) {
            if (!TemProduto(itens)) continue;
            estado.linha = l.primeiraLinhaCanhoto + k;
            ImprimeBloco(impressora, *l.canhotoItens, Contexto{itens, estado, numero});
        }
    }
}

} // namespace

void ImprimeReferencias(const NotaDevolucao& n, const QVariant& devolucao)
{
    const LeiauteDevolucao& l = n.leiaute;
    platform::Query& referencias = n.referencias;
    if (l.primeiraReferencia > 0) {
        referencias.close();
        referencias.bind(u"id_devolucao_cliente"_s, devolucao);
        referencias.open();
        referencias.first();
        if (!referencias.eof()) {
            n.impressora.Imp(l.primeiraReferencia, l.colunaReferencias, u"ENTRADA DEVOLUCAO REFERENTE A:"_s);
            for (int linha = l.primeiraReferencia + 1; linha <= l.ultimaReferencia && !referencias.eof(); ++linha) {
                n.impressora.Imp(linha, l.colunaReferencias,
                                 u"NOTA FISCAL Nro. "_s + TextoDoCampo(referencias.field(u"NOTA_SAIDA"_s)) + u" EMITIDA EM: "_s
                                     + TextoDoCampo(referencias.field(u"DATA_EMISSAO"_s)));
                referencias.next();
            }
        }
    }
}

void ImprimeNotasDevolucao(const ChamadaDevolucao& chamada, const LeiauteDevolucao& l)
{
    platform::Connection& banco = frame::Data_Base();
    platform::MatrixPrinter& impressora = chamada.impressora;
    if (l.dialogoDaTela && chamada.tela && !chamada.tela->confirmaImpressao()) return;
    AplicaGeometria(impressora, l.geometria);
    TrabalhoImpressao trabalho(impressora, banco);
    if (!trabalho.Abre(l.abertura)) return;

    platform::Database& base = frame::DataModule_Library->Data_Base;
    platform::Query referencias(base), notas(base), itens(base);
    referencias.setSql(TextoReferencias(l));
    itens.setSql(l.textoItens ? l.textoItens(l) : TextoItens(l));
    try {
        AbreCabecalho(banco, notas, chamada, l.cabecalho, l.etiqueta);
        std::unique_ptr<platform::Statement> marcacao;
        QVariantHash daChamada;
        bool primeira = true;
        for (notas.first(); !notas.eof(); notas.next()) {
            if (!primeira) impressora.Novapagina();
            primeira = false;
            QVariant numero = notas.field(u"NOTA_ENTRADA"_s).value();
            if (l.corpo) numero = l.corpo(NotaDevolucao{impressora, l, notas, referencias, itens, daChamada});
            else ImprimeNota(impressora, l, notas, itens, referencias);
            const QString situacao = notas.field(l.marcaPelaNotaEntrada ? u"SITUACAO"_s : u"SITUACAO_DEVOLUCAO"_s).asString();
            if (situacao != u"I" && situacao != u"C") {
                if (!marcacao) marcacao = banco.prepare(TextoMarcacaoDevolucao(l.etiqueta));
                marcacao->exec({{u"nota"_s, numero},
                                {u"empresa"_s, notas.field(u"CODIGO_EMPRESA"_s).value()},
                                {u"id_devolucao_cliente"_s, notas.field(u"ID_DEVOLUCAO_CLIENTE"_s).value()}});
            }
        }
        notas.close();
        itens.close();
        referencias.close();
    } catch (const NotaRecusada& recusa) {
        EncerraRecusada(trabalho, recusa);
    }
    trabalho.Fecha();
}

void AbreCabecalho(platform::Connection& banco, platform::Query& notas, const ChamadaDevolucao& chamada,
                   Cabecalho cabecalho, std::optional<EtiquetaPrograma> etiqueta, OrdemCabecalho ordem,
                   EntidadeCabecalho entidade)
{
    const double id = chamada.tela ? chamada.tela->propriedadeRural() : 0;
    const std::optional<Propriedade> p = LePropriedade(banco, etiqueta, id);
    notas.close();
    notas.setSql(TextoCabecalho(cabecalho, etiqueta, p.has_value(), ordem, entidade));
    if (cabecalho != Cabecalho::Simples)
        notas.bind(u"hora_entrada"_s, HoraImpressa(banco).toString(u"hh:mm:ss"_s));
    if (p)
        notas.bind(u"endereco_propriedade"_s, p->endereco)
            .bind(u"bairro_propriedade"_s, p->bairro)
            .bind(u"inscricao_propriedade"_s, p->inscricao)
            .bind(u"cidade_propriedade"_s, p->cidade)
            .bind(u"cep_propriedade"_s, p->cep)
            .bind(u"uf_propriedade"_s, p->uf);
    notas.open();
}

QString TextoMarcacaoDevolucao(std::optional<EtiquetaPrograma> etiqueta)
{
    return (etiqueta ? Etiqueta(*etiqueta) : QString()) + uR"(
        WITH devolucao AS (
            UPDATE tulva_ven.devolucao_cliente
               SET situacao = 'I', numero_nota_entrada = CAST(:nota AS numeric)
             WHERE sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric))
        UPDATE tulva_mat.nota_saida_sequencia
           SET sequencia_nota = CAST(:nota AS numeric)
         WHERE codigo_empresa = CAST(:empresa AS numeric))"_s;
}

QString CepComHifen(const QString& cep)
{
    QString digitos;
    for (const QChar c : cep)
        if (c.isDigit()) digitos += c;
    return digitos.left(5) + u'-' + digitos.mid(5, 3);
}

QString HoraDaEntrada(const QVariant& dataEntrada)
{
    if (dataEntrada.typeId() != QMetaType::QDateTime) return {};
    const QTime hora = dataEntrada.toDateTime().time();
    if (hora == QTime(0, 0)) return {};
    return hora.toString(u"hh:mm:ss"_s);
}

void ImprimeItensComObservacao(platform::MatrixPrinter& impressora, EstadoNota& estado, PaginasNota& paginas,
                               platform::Query& itens, const Bloco& produto, double numero, int colunaObservacao,
                               int larguraObservacao)
{
    for (itens.first(); !itens.eof(); itens.next()) {
        const QString observacao = frame::JuntaLinhas(itens.field(u"OBSERVACAO"_s).asString());
        const int ocupa = observacao.isEmpty() ? 1 : 2;
        paginas.Linha(ocupa);
        paginas.Conta(ocupa, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
        ImprimeBloco(impressora, produto, Contexto{itens, estado, numero});
        if (!observacao.isEmpty()) impressora.Imp(++estado.linha, colunaObservacao, observacao.left(larguraObservacao));
    }
}

void ImprimeObservacaoDevolucao(platform::MatrixPrinter& impressora, const QString& observacao, int linha, int coluna,
                                int largura)
{
    const QString texto = frame::JuntaLinhas(observacao);
    for (int k = 0; k < 3; ++k) {
        const QString pedaco = texto.mid(k * largura, largura);
        if (!pedaco.isEmpty()) impressora.Imp(linha + k, coluna, pedaco);
    }
}

double EmpresaDaDevolucao(platform::Connection& banco, double devolucao, std::optional<EtiquetaPrograma> etiqueta)
{
    const auto consulta = banco.prepare(u"SELECT "_s + (etiqueta ? Etiqueta(*etiqueta) : QString()) + uR"(
               ns.codigo_empresa
          FROM tulva_mat.nota_saida ns
          JOIN tulva_ven.devolucao_cliente_nota dn ON dn.sequencial_nota_saida = ns.sequencial_nota_saida
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
         ORDER BY dn.sequencial_devolucao_cliente_nota
         LIMIT 1)"_s);
    const platform::Result r = consulta->exec({{u"id_devolucao_cliente"_s, devolucao}});
    return r.rowCount() == 0 || r.isNull(0, 0) ? 0 : r.value(0, 0).toDouble();
}

void ChamaDoHost(RotinaDevolucao rotina, void* tela, void* impressora)
{
    NaImpressoraDoHost(impressora, u"O leiaute de nota de devolução precisa da impressora do programa."_s,
                       [&](platform::MatrixPrinter& daBiblioteca) {
                           rotina(ChamadaDevolucao{static_cast<TelaDevolucoesHost*>(tela), daBiblioteca});
                       });
}

} // namespace tulva::layouts::return_notes
