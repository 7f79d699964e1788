// Gastorel's pre-printed manual-note form: goods and services on one continuous sheet, the note's
// discounts after the last item of their area, the tax observations at the foot.
#include "layouts/manual_notes/ImpressaoNotaAvulsaGastorel.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/DuasAreas.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/InscricaoFormatada.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";
// For discount rows, whose VALOR_UNITARIO holds a percentage. Item rows print the same field with
// four decimals and no percent sign.
const char* const kPercentual = "##0.00%";

// The products (TIPO "P") by their key, then the note's discounts when it has products; a
// discount row is TIPO "D", its percentage as VALOR_UNITARIO and its amount as VALOR_TOTAL.
const char* const Q_Produtos_Gastorel = R"(
    SELECT v.* FROM (
        SELECT CAST(ns.sequencial_item_nota_servico AS varchar) AS sequencial_item_nota_servico, 'I' AS tipo,
               ns.codigo_produto, ltrim(ns.descricao) AS descricao,
               CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso,
               CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,
               ns.valor_total, ns.aliquota_inss AS inss, ns.aliquota_irrf AS irrf, ns.aliquota_issqn_nfe AS iss,
               ns.aliquota_ipi_nfe AS ipi, ns.aliquota_icms_nfe AS icms,
               ns.situacao_icms AS codigo_situacao_tributaria, ns.codigo_unidade_medida,
               ns.sequencial_item_nota_servico AS ordem
          FROM tulva_mat.item_nota_servico ns
         WHERE ns.sequencial_nota_saida = :SEQ_NOTA AND ns.tipo = 'P'
        UNION ALL
        SELECT x.*, CAST(NULL AS varchar), CAST(NULL AS varchar), CAST(NULL AS numeric) FROM (
            SELECT DISTINCT CAST(NULL AS varchar), 'D', CAST(NULL AS varchar),
                   CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'
                                       WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **' END,
                   CAST(0 AS numeric), CAST(0 AS numeric), d.percentual, d.valor,
                   CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric)
              FROM tulva_mat.nota_saida_desconto d
             WHERE d.sequencial_nota_saida = :SEQ_NOTA
               AND EXISTS (SELECT 1 FROM tulva_mat.item_nota_servico i
                            WHERE i.sequencial_nota_saida = :SEQ_NOTA AND i.tipo = 'P')) x) v
     ORDER BY v.ordem NULLS LAST, v.descricao)";

// The services (TIPO "S") by their key, then the note's discounts when it has services.
const char* const Q_Servicos_Gastorel = R"(
    SELECT v.* FROM (
        SELECT CAST(ns.sequencial_item_nota_servico AS varchar) AS sequencial_item_nota_servico, 'I' AS tipo,
               ns.codigo_produto, ns.descricao,
               CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso,
               ns.valor_unitario, ns.valor_total, ns.aliquota_inss AS inss, ns.aliquota_irrf AS irrf,
               ns.aliquota_issqn_nfe AS iss, ns.aliquota_ipi_nfe AS ipi, ns.aliquota_icms_nfe AS icms,
               ns.sequencial_item_nota_servico AS ordem
          FROM tulva_mat.item_nota_servico ns
         WHERE ns.sequencial_nota_saida = :SEQ_NOTA AND ns.tipo = 'S'
        UNION ALL
        SELECT x.*, CAST(NULL AS numeric) FROM (
            SELECT DISTINCT CAST(NULL AS varchar), 'D', CAST(NULL AS varchar),
                   CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'
                                       WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **' END,
                   CAST(0 AS numeric), CAST(0 AS numeric), d.percentual, d.valor,
                   CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric)
              FROM tulva_mat.nota_saida_desconto d
             WHERE d.sequencial_nota_saida = :SEQ_NOTA
               AND EXISTS (SELECT 1 FROM tulva_mat.item_nota_servico i
                            WHERE i.sequencial_nota_saida = :SEQ_NOTA AND i.tipo = 'S')) x) v
     ORDER BY v.ordem NULLS LAST, v.descricao)";

// The note's titles by due date; its payment condition; the totals of its services and products
// and its ISS.
const char* const Q_Titulos_Gastorel = R"(
    SELECT t.data_vencimento, t.valor, t.numero_titulo
      FROM tulva_fin.titulo_receber t
      JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
     WHERE r.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
     ORDER BY t.data_vencimento, t.numero_titulo)";
// The left join keeps the row of a note that has no payment condition, with a null description, so
// the caller finds one row for an existing note.
const char* const Q_Condicao_Gastorel = R"(
    SELECT cp.descricao AS descricao_pagamento
      FROM tulva_mat.nota_saida n
      LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = n.sequencial_condicao_pagamento
     WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA)";
// Three scalar subqueries without an outer table, so the result is one row even for a note with no
// items or taxes, and coalesce turns each missing sum into 0. The parameter appears three times
// but is bound once by name.
const char* const Q_Totais_Gastorel = R"(
    SELECT coalesce((SELECT sum(i.valor_total) FROM tulva_mat.item_nota_servico i
                      WHERE i.sequencial_nota_saida = :Sequencial AND i.tipo = 'S'), 0) AS valor_total_servico,
           coalesce((SELECT sum(i.valor_total) FROM tulva_mat.item_nota_servico i
                      WHERE i.sequencial_nota_saida = :Sequencial AND i.tipo = 'P'), 0) AS valor_total_produto,
           coalesce((SELECT sum(coalesce(t.imposto_debitado, 0)) FROM tulva_fis.tributacao_saida t
                      WHERE t.sequencial_nota_saida = :Sequencial AND t.codigo_tipo_imposto = 11), 0) AS valor_iss)";

// The texts of the ICMS group items of the note's category, for a note with items.
const char* const Q_Grupos_Gastorel = R"(
    SELECT DISTINCT ig.observacao
      FROM tulva_ven.item_grupo_icms ig
      JOIN tulva_mat.nota_saida n ON n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido
     WHERE n.sequencial_nota_saida = :p_sequencial_nota_saida
       AND nullif(rtrim(ig.observacao), '') IS NOT NULL
       AND EXISTS (SELECT 1 FROM tulva_mat.item_nota_servico i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)
     ORDER BY ig.observacao)";

// The tax texts of the note's tax lines, by nature of operation and tax type.
const char* const Q_Observacao_Imposto = R"(
    SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao
      FROM tulva_mat.observacao_imposto o
      JOIN tulva_fis.tributacao_saida t ON t.codigo_natureza_operacao = o.codigo_natureza_operacao
                                       AND t.codigo_tipo_imposto = o.codigo_tipo_imposto
     WHERE t.sequencial_nota_saida = :sequencial_nota_saida
     ORDER BY o.sequencial_natureza_operacao, o.observacao)";

// Keeps a null product code out of the numeric mask: `quando` has no alternative in kProduto, so
// the cell is then left out.
bool comCodigo(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }

// CompletaEspacos: blanks up to the width, before the text ("D") or after it ("E").
QString CompletaEspacos(const QString& texto, int largura, QChar lado)
{
    // Text already at or over the width comes back whole: this fills but does not cut. It also
    // keeps the blank count below from going negative.
    if (texto.size() >= largura) return texto;
    const QString brancos(largura - texto.size(), u' ');
    // Only 'D' puts the blanks in front; another letter than that pads after the text.
    return lado == u'D' ? brancos + texto : texto + brancos;
}
// Used for the title values: 1.234,50 in a width of 13 gets five blanks before it, so the decimals
// line up.
QString Direita(const QString& texto, int largura) { return CompletaEspacos(texto, largura, u'D'); }
// Callers pass pieces of up to 45 characters, so 38 is a minimum and not a limit: a piece of 20 is
// filled to 38, one of 45 is printed at its full length.
QString PedacoGastorel(const QString& pedaco) { return CompletaEspacos(frame::TrocaAcentos(pedaco), 38, u'E'); }

// Printed on the first sheet and again on each continuation. NATUREZA and INSCRICAO come from
// `estado.textos` and must be set before the first printing. At 30 characters from column 1 the
// nature of operation ends at column 30, before its code at 33.
const Bloco kCabecalho = {
    {3,  86, padrao, numeroFormulario("000000")},
    {4,  63, padrao, literal("XX")},
    {11, 1,  padrao, texto("NATUREZA")},
    {11, 33, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {14, 2,  padrao, campo("NOME_CLIENTE")},
    {14, 63, padrao, documento("CGC_CLIENTE")},
    {14, 86, padrao, campo("DATA_EMISSAO")},
    {16, 2,  padrao, campo("ENDERECO_CLIENTE")},
    {16, 49, padrao, campo("BAIRRO_CLIENTE")},
    {16, 73, padrao, campo("CEP_CLIENTE")},
    {16, 86, padrao, campo("DATA_SAIDA")},
    {18, 2,  padrao, campo("CIDADE_CLIENTE")},
    {18, 45, padrao, campo("FONE_CLIENTE")},
    {18, 59, padrao, campo("UF_CLIENTE")},
    {18, 63, padrao, texto("INSCRICAO")},
};

// DESCRICAO is the piece handed over by the pager, not the query's field. From column 8 a piece of
// 45 ends at column 52, clear of the tax situation at 57.
const Bloco kProduto = {
    {item, 1,  padrao, quando(comCodigo, mascara("CODIGO_PRODUTO", "######", retRec(6)))},
    {item, 8,  padrao, texto("DESCRICAO")},
    {item, 57, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 62, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 65, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 74, padrao, mascara("VALOR_UNITARIO", "###,##0.0000", retRec(10))},
    {item, 84, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 95, padrao, mascara("ICMS", "#0", retRec(2))},
};
// The percentage and the amount stand in the unit value and total columns of kProduto, 74 and 84,
// so a change of those columns belongs in both tables.
const Bloco kDescontoProduto = {
    {item, 8,  padrao, texto("DESCONTO")},
    {item, 74, padrao, mascara("VALOR_UNITARIO", kPercentual, retRec(10))},
    {item, 84, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
};
// Holds the figures only. The service's description is printed by the pager from column 5, where a
// piece of 45 ends at 49, just before the quantity at 50; a wider piece would overlap it.
const Bloco kInicioServico = {
    {item, 50, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, padrao, mascara("VALOR_UNITARIO", "###,##0.0000", retRec(10))},
    {item, 74, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
};
// The service counterpart of the products' discount line, with the figures under the unit value at
// 65 and the total at 74 of kInicioServico.
const Bloco kDescontoServico = {
    {item, 8,  padrao, texto("DESCONTO")},
    {item, 65, padrao, mascara("VALOR_UNITARIO", kPercentual, retRec(10))},
    {item, 74, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
};

// Both fields come from the totals query, not from the note, so the block has to be printed with
// that query's row while it is open.
const Bloco kServicos = {
    {48, 84, padrao, mascara("VALOR_ISS", kValor, retRec(10))},
    {53, 84, padrao, mascara("VALOR_TOTAL_SERVICO", kValor, retRec(10))},
};

// Reads the note, except for VALOR_TOTAL_PRODUTO, which belongs to the totals query and is
// therefore passed as a prepared text. kPreenchimento repeats these positions.
const Bloco kTotais = {
    {58, 8,  padrao, mascara("BASE_ICMS", kValor)},
    {58, 24, padrao, mascara("IMPOSTO_ICMS", kValor)},
    {58, 50, padrao, literal("0,00")},
    {58, 70, padrao, literal("0,00")},
    {58, 82, padrao, texto("VALOR_TOTAL_PRODUTO")},
    {60, 8,  padrao, mascara("FRETE", kValor)},
    {60, 24, padrao, literal("0,00")},
    {60, 50, padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {60, 70, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {60, 82, padrao, mascara("VALOR_TOTAL", kValor)},
    {63, 4,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {63, 56, padrao, campo("TIPO_FRETE")},
    {63, 60, padrao, campo("PLACA_VEICULO")},
    {63, 75, padrao, campo("CGC_TRANSPORTADORA")},
    {65, 4,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {65, 48, padrao, campo("CIDADE_TRANSPORTADORA")},
    {65, 70, padrao, campo("UF_TRANSPORTADORA")},
    {65, 75, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {67, 10, padrao, campo("QUANTIDADE_VOLUMES")},
    {67, 20, padrao, campo("ESPECIE_VOLUMES")},
    {67, 72, padrao, mascara("PESO_BRUTO", "###.000")},
    {67, 85, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// The boxes of a page the note goes on from, crossed out (48 and 53 only on a note with
// services), and its number at the foot as it stands, by its last six digits.
const Bloco kPreenchimentoServicos = {
    {48, 86, padrao, literal("******")},
    {53, 86, padrao, literal("******")},
};
// Each crossed-out box has the line and column of a cell in kTotais, so moving a box means
// changing both tables. The last cell is the foot number, printed where the final sheet has its
// own.
const Bloco kPreenchimento = {
    {58, 8, padrao, literal("******")}, {58, 24, padrao, literal("******")}, {58, 50, padrao, literal("******")},
    {58, 70, padrao, literal("******")}, {58, 82, padrao, literal("******")},
    {60, 8, padrao, literal("******")}, {60, 24, padrao, literal("******")}, {60, 50, padrao, literal("******")},
    {60, 70, padrao, literal("******")}, {60, 82, padrao, literal("******")},
    {63, 4, padrao, literal("****************")}, {63, 56, padrao, literal("*")}, {63, 60, padrao, literal("********")},
    {63, 75, padrao, literal("********")},
    {65, 4, padrao, literal("****************")}, {65, 48, padrao, literal("****************")},
    {65, 70, padrao, literal("**")}, {65, 75, padrao, literal("*********")},
    {67, 10, padrao, literal("***")}, {67, 20, padrao, literal("*****")}, {67, 72, padrao, literal("*******")},
    {67, 85, padrao, literal("*******")},
    {84, 87, padrao, texto("NUMERO_CONTINUA")},
};

// Products from 26, twelve lines a sheet, pieces of 45; services from 42, thirteen lines a step,
// a pass printing its second piece also on a full step.
const DescricaoDuasAreas kAreas = {
    .produtoInicial = 26,
    .produtoContinuacao = 26,
    .produtosPorFolha = 12,
    .servicoInicial = 42,
    .servicosPorPasso = 13,
    .retemUltimo = 12,
    .larguraContagem = 45,
    .pedacosContagem = 4,
    .colunaPedacoProduto = 8,
    .fontePedacoProduto = padrao,
    .larguraServico = 45,
    .colunaServico = 5,
    .fonteServico = padrao,
    .esperaComPassoCheio = false,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporteProduto = {"DE TRANSPORTE ..... ", "###,###,##0.00", 2},
    .deTransporteServico = {"DE TRANSPORTE ..... ", "###,###,##0.00", 2},
};

// The six titles: line and columns of the due date and the value.
struct LugarTitulo {
    // `vencimento` and `valor` are the columns where the due date and the value start.
    int linha, vencimento, valor;
};
const LugarTitulo kTitulos[] = {{21, 28, 36}, {22, 28, 36}, {21, 51, 59}, {22, 51, 59}, {21, 74, 82}, {22, 74, 82}};

// Built during static initialisation, unlike Consultas, which is made inside a call. A value
// placed here therefore cannot rely on objects set up later, such as the data module.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {88, 166, platform::LinesPerInch::Oito, platform::Pitch::S12cpp, std::nullopt, true},
    .dialogoNotaAvulsa = true,
    .setup = false,
    .previaImprime = true,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .repasses = {},
    .textoNotas = TextoCabecalho({.empresa = false, .nomeComCodigo = false}),
    .marcacao = {.gravaNumero = true, .sequencia = false},
};

// The statements of one call, prepared once and bound again for each note. Building it needs the
// data module and its connection, which is why it is created inside the note callback and not at
// file level.
struct Consultas {
    Consultas()
        : produtos(frame::DataModule_Library->Data_Base), servicos(frame::DataModule_Library->Data_Base),
          titulos(frame::DataModule_Library->Data_Base), condicao(frame::DataModule_Library->Data_Base),
          totais(frame::DataModule_Library->Data_Base), grupos(frame::DataModule_Library->Data_Base),
          impostos(frame::DataModule_Library->Data_Base), inscricao(frame::Data_Base())
    {
        produtos.setSql(QString::fromUtf8(Q_Produtos_Gastorel));
        servicos.setSql(QString::fromUtf8(Q_Servicos_Gastorel));
        titulos.setSql(QString::fromUtf8(Q_Titulos_Gastorel));
        condicao.setSql(QString::fromUtf8(Q_Condicao_Gastorel));
        totais.setSql(QString::fromUtf8(Q_Totais_Gastorel));
        grupos.setSql(QString::fromUtf8(Q_Grupos_Gastorel));
        impostos.setSql(QString::fromUtf8(Q_Observacao_Imposto));
    }
    // Closing first lets the same statement be bound to the next note. A single bind by name
    // covers each use of the parameter, such as the three in the products query. The caller closes
    // the result when it has finished with it.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query produtos, servicos, titulos, condicao, totais, grupos, impostos;
    InscricaoFormatada inscricao;
};

// A product's description: pieces of 45 (five at most, characters 1-225), each through
// TrocaAcentos and filled to 38.
QStringList PedacosProduto(const platform::Dataset& d)
{
    // Accents and line breaks are dealt with before the cut, so the 45 characters are counted on
    // the joined text.
    const QString t = frame::JuntaLinhas(frame::RemoveAcentos(d.field(u"DESCRICAO"_s).asString()));
    // The first piece is made even from an empty description, as 38 blanks, so the list is never
    // empty and the item still gets its line.
    QStringList pedacos{PedacoGastorel(t.left(45))};
    // `inicio` walks 45, 90, 135 and 180, and the size test stops it at the end of the text: 100
    // characters give pieces from 0, 45 and 90, the last with 10 characters before filling.
    for (int inicio = 45; inicio < t.size() && pedacos.size() < 5; inicio += 45) pedacos << PedacoGastorel(t.mid(inicio, 45));
    return pedacos;
}

// The body observation from `linha`: one line of up to 90 characters, or pieces of 90 (four at
// most) on consecutive lines.
void ImprimeCorpo(platform::MatrixPrinter& p, int linha, const QString& texto)
{
    const QString t = frame::JuntaLinhas(texto);
    // The test on `k * 90` prints nothing for an empty text and no blank line after a short one:
    // 200 characters take three lines, the last with 20. What lies beyond 360 characters is left
    // out.
    for (int k = 0; k < 4 && k * 90 < t.size(); ++k) p.Imp(linha + k, 7, t.mid(k * 90, 90));
}

// ImprimeObservacaoImposto: the text's pieces 1-46, 47-92, 93-138, 139-184 and 185-209 at column 7,
// each that is not empty on its line.
void ImprimeObservacaoImposto(platform::MatrixPrinter& p, int& linha, const QString& texto)
{
    const QString t = frame::JuntaLinhas(texto);
    for (int k = 0; k < 5; ++k) {
        // Four pieces of 46 reach character 184 and the last takes 25 more, up to 209. `mid` past
        // the end gives an empty string and no error.
        const QString pedaco = t.mid(k * 46, k == 4 ? 25 : 46);
        if (pedaco.isEmpty()) continue;
        p.Imp(linha, 7, pedaco);
        // `linha` is the caller's own variable, so the next tax text starts on the line below this
        // one. An empty piece does not get here and leaves no gap.
        ++linha;
    }
}

// Prints one note: header, titles, both item areas with their continuation sheets, then the totals
// and the texts at the foot. The pager has finished turning sheets when it returns, so what is
// printed after it lands on the last sheet. Changing that order would put totals on the wrong
// sheet.
void CorpoGastorel(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    const QString natureza =
        nota.field(u"CODIGO_NATUREZA_OPERACAO"_s).asString() + u'-' + nota.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString();
    // The registration is formatted from its value, the person type and the state together. It is
    // set once, before the first header, and stays in `estado.textos` for the continuation
    // headers.
    estado.textos.insert(u"INSCRICAO"_s, q.inscricao(nota.field(u"INSCRICAO_ESTADUAL_CLIENTE"_s).value(),
                                                     nota.field(u"TIPO_PESSOA"_s).value(), nota.field(u"UF_CLIENTE"_s).value()));
    // For the foot of sheets the note goes on from: 1234567 gives "234567", and 123 stays "123"
    // without leading zeros. The last sheet uses the mask "000000" instead.
    const QString numero = FloatToStr(n.numero);
    estado.textos.insert(u"NUMERO_CONTINUA"_s, numero.size() > 6 ? numero.right(6) : numero);
    // 30 characters on the first sheet; the continuation header replaces this text with one of 25.
    estado.textos.insert(u"NATUREZA"_s, natureza.left(30));
    n.Imprime(kCabecalho);

    platform::Query& titulos = q.abre(q.titulos, "SEQUENCIAL_NOTA_SAIDA", seq);
    // The payment condition belongs to the titles box, so a note without titles skips both the
    // line and its query. With titles but no condition, the label prints alone.
    if (!titulos.isEmpty()) {
        platform::Query& condicao = q.abre(q.condicao, "SEQUENCIAL_NOTA_SAIDA", seq);
        p.Imp(21, 1, u"Condicao.:"_s + condicao.field(u"DESCRICAO_PAGAMENTO"_s).asString());
        condicao.close();
    }
    // The limit of 6 in the loop below is the size of kTitulos and must change with it. Later
    // titles, by due date, are not printed.
    int k = 0;
    for (titulos.first(); !titulos.eof() && k < 6; titulos.next(), ++k) {
        const LugarTitulo& l = kTitulos[k];
        p.Imp(l.linha, l.vencimento, TextoDoCampo(titulos.field(u"DATA_VENCIMENTO"_s)));
        p.Imp(l.linha, l.valor, Direita(platform::formatFloat(QString::fromUtf8(kValor), titulos.field(u"VALOR"_s).asFloat()), 13));
    }
    titulos.close();

    platform::Query& produtos = q.abre(q.produtos, "SEQ_NOTA", seq);
    // Both queries are opened before anything is printed from them, because the product area
    // already has to know whether the note has services.
    platform::Query& servicos = q.abre(q.servicos, "SEQ_NOTA", seq);
    const bool comServicos = !servicos.isEmpty();
    // Both item queries mark their ordinary rows "I" and the discounts they append "D", so one
    // test serves both areas.
    const auto desconto = [](const platform::Dataset& d) { return d.field(u"TIPO"_s).asString() == u"D"; };
    // The callbacks through which the pager prints. They capture this function's locals by
    // reference, so neither this object nor the pager built from it may outlive the call.
    SaidaDuasAreas saida{
        .impressora = &p,
        .pedacosProduto = &PedacosProduto,
        .produto =
            [&](const platform::Dataset& d, int linha, const QString& pedaco) {
                // The pager decides the line; the `item` cells read it from `estado`, so it has to
                // be stored before the row is printed.
                estado.linha = linha;
                estado.textos.insert(u"DESCRICAO"_s, pedaco);
                n.Imprime(kProduto, d);
            },
        // A discount of the products prints only on a note without services; it is no product
        // line of the sheet either way.
        .semProduto =
            [&](const platform::Dataset& d, int linha) {
                // False hands the row back to the pager as an ordinary product; true tells it that
                // the row has been dealt with here.
                if (!desconto(d)) return false;
                // Each item query appends all the note's discounts, so on a note with both
                // products and services they come up twice. Leaving them out here lets them print
                // once, after the services.
                if (!comServicos) {
                    estado.linha = linha;
                    estado.textos.insert(u"DESCONTO"_s, frame::TrocaAcentos(frame::JuntaLinhas(d.field(u"DESCRICAO"_s).asString())));
                    n.Imprime(kDescontoProduto, d);
                }
                return true;
            },
        .textoServico =
            [](const platform::Dataset& d) {
                // Returned whole, unlike a product's description, which PedacosProduto cuts: the
                // pieces come back one at a time through `pedacoServico`.
                return frame::JuntaLinhas(frame::RemoveAcentos(d.field(u"DESCRICAO"_s).asString()));
            },
        .inicioServico =
            [&](const platform::Dataset& d, int linha) {
                // Prints the quantity and values of a service; its description goes out
                // separately, piece by piece.
                estado.linha = linha;
                n.Imprime(kInicioServico, d);
            },
        .pedacoServico = [](const QString& pedaco, bool) { return PedacoGastorel(pedaco); },
        // A discount of the services on the line below.
        .semServico =
            [&](const platform::Dataset& d, int linha) {
                if (!desconto(d)) return false;
                // One line below the position received, whereas the products' discount prints on
                // the line it is given.
                estado.linha = linha + 1;
                // Cut to 36 characters first, then accents are replaced, then blanks fill it to
                // 38, so from column 8 it stays well short of the percentage at 65.
                estado.textos.insert(u"DESCONTO"_s,
                                     CompletaEspacos(frame::TrocaAcentos(frame::JuntaLinhas(d.field(u"DESCRICAO"_s).asString()).left(36)),
                                                     38, u'E'));
                n.Imprime(kDescontoServico, d);
                return true;
            },
        .retido = {},
        .preenchimento =
            [&] {
                // Follows the same condition as kServicos on the last sheet, so the service boxes
                // are crossed out on the way only when the note will fill them at the end.
                if (comServicos) n.Imprime(kPreenchimentoServicos);
                n.Imprime(kPreenchimento);
            },
        .cabecalho =
            [&] {
                // Replaces the 30-character text of the first sheet before the header is printed
                // again. The client's registration is not set again, as it is still in
                // `estado.textos`.
                estado.textos.insert(u"NATUREZA"_s, natureza.left(25));
                n.Imprime(kCabecalho);
            },
    };
    // The callbacks are moved into the pager, so `saida` must not be used after this line.
    PaginasDuasAreas areas(kAreas, std::move(saida));
    areas.Imprime(produtos, servicos);
    // Taken before the queries are closed. Discount rows are appended only when the note has items
    // of that type, so a non-empty result does mean that there are products.
    const bool comProdutos = !produtos.isEmpty();
    produtos.close();
    servicos.close();

    // The body observation on the last sheet, one line below its area's items: the products', or
    // the services' on a note of services only.
    if (comProdutos)
        ImprimeCorpo(p, areas.linhaProduto() + 1, nota.field(u"OBSERVACOES_CORPO"_s).asString());
    else if (comServicos)
        ImprimeCorpo(p, areas.linhaServico() + 1, nota.field(u"OBSERVACOES_CORPO"_s).asString());

    platform::Query& totais = q.abre(q.totais, "Sequencial", seq);
    // Reads the row of `totais` directly, so it has to come before the close below.
    if (comServicos) n.Imprime(kServicos, totais);
    // Kept as text because kTotais is printed from the note's row, after this query is closed. The
    // value is 0, not null, when the note has no products.
    estado.textos.insert(u"VALOR_TOTAL_PRODUTO"_s,
                         platform::formatFloat(QString::fromUtf8(kValor), totais.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat()));
    totais.close();
    n.Imprime(kTotais);

    // From 70: the ICMS groups' texts joined by "/" (or the additional observations), then the tax
    // texts one line below them.
    platform::Query& grupos = q.abre(q.grupos, "p_sequencial_nota_saida", seq);
    // Collected first, so that the number of texts decides whether the additional observations are
    // used at all.
    QStringList textos;
    for (grupos.first(); !grupos.eof(); grupos.next()) textos << frame::JuntaLinhas(grupos.field(u"OBSERVACAO"_s).asString());
    grupos.close();
    QString observacao = textos.join(u'/');
    // The additional observations are only a fallback: one group text is enough to leave them out.
    // With neither, the string stays empty and nothing is printed for it.
    if (textos.isEmpty() && !nota.field(u"OBSERVACOES_ADICIONAIS"_s).isNull())
        observacao = frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString());
    // Running line of the foot, advanced by each text printed. With no observation the tax texts
    // start here, on 70.
    int linha = 70;
    // Up to 48 characters fit on one line in the normal font. A longer text goes to the branch
    // below, in the comp12 font and in pieces.
    if (!observacao.isEmpty() && observacao.size() <= 48) {
        p.Imp(linha++, 7, observacao);
    } else if (!observacao.isEmpty()) {
        const int larguras[] = {45, 45, 45, 42};
        int inicio = 0;
        for (int largura : larguras) {
            // Stops at the end of the text, so a short one takes no blank lines from the tax texts
            // that follow.
            if (inicio >= observacao.size()) break;
            p.ImpF(linha++, 7, observacao.mid(inicio, largura), comp12);
            inicio += largura;
        }
    }
    platform::Query& impostos = q.abre(q.impostos, "sequencial_nota_saida", seq);
    for (impostos.first(); !impostos.eof(); impostos.next())
        ImprimeObservacaoImposto(p, linha, impostos.field(u"OBSERVACAO"_s).asString());
    impostos.close();
    // The last sheet's foot number, at the position where kPreenchimento puts it on the sheets
    // before. The mask pads to six digits: 123 prints as 000123.
    p.Imp(84, 87, platform::formatFloat(u"000000"_s, n.numero));
}

} // namespace

// Entry point: the note cycle calls the lambda for a note, and the body prints it. The statements
// are prepared at the first note and serve the rest of the call; a call without notes prepares
// none.
void ImpressaoNotaAvulsaGastorel(const Chamada& chamada)
{
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        CorpoGastorel(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes
