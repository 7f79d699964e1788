// Linferro's pre-printed outgoing note and Urtanel's wide form over its steps: a job per note under
// its stored number (Linferro's on the port of its billing type), a printable preview, continuation
// sheets with their carry lines and crossed-out boxes, the reduced ICMS bases or a public body's
// ICMS discount, the NCM list and the recording with the parameters' series.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaLinferro.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

namespace {

using namespace Qt::StringLiterals;

const char* const kValor = "###,###,##0.00";
const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// The reduced ICMS bases of a note by rate: its taxation rows with an observation and a rate whose
// products' ICMS group item (the order's category, the customer's region) reduces the base, each
// distinct rate and base once.
const char* const kSqlBasesReduzidas = R"(
    SELECT 'Base C.Reduz.' || CAST(trim_scale(x.aliquota) AS text) || '%.R$' AS observacao, sum(x.base_calculo) AS base_calculo
      FROM (SELECT DISTINCT t.aliquota, t.base_calculo
              FROM tulva_fis.tributacao_saida t
              JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = t.sequencial_nota_saida
              JOIN tulva_ven.item_saida_produto ip ON ip.sequencial_nota_saida = n.sequencial_nota_saida
              JOIN tulva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
              JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
              JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
              JOIN tulva_mat.estado e ON e.uf = c.uf
              JOIN tulva_ven.item_grupo_icms g ON g.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
                                              AND g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                              AND g.codigo_regiao_uf = e.codigo_regiao_uf
             WHERE t.sequencial_nota_saida = :sequencial_nota_saida
               AND nullif(trim(t.observacoes), '') IS NOT NULL AND t.aliquota > 0 AND g.reducao > 0) x
     GROUP BY x.aliquota
     ORDER BY x.aliquota)";

// The ICMS a sale to a public body is discounted: each item's ICMS on its base less the group
// item's reduction, at the group item's rate, to the cent.
const char* const kSqlIcmsOrgaoPublico = R"(
    SELECT sum(round((ip.base_calculo_icms - round(ip.base_calculo_icms * coalesce(g.reducao, 0) / 100, 2)) * g.aliquota / 100, 2))
             AS valor_icms
      FROM tulva_mat.nota_saida n
      JOIN tulva_ven.item_saida_produto ip ON ip.sequencial_nota_saida = n.sequencial_nota_saida
      JOIN tulva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
      JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
      JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
      JOIN tulva_mat.estado e ON e.uf = c.uf
      JOIN tulva_ven.item_grupo_icms g ON g.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
                                      AND g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                      AND g.codigo_regiao_uf = e.codigo_regiao_uf
     WHERE n.sequencial_nota_saida = :sequencial_nota_saida AND g.aliquota > 0)";

QString Campo(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asString(); }
QString DoisDigitos(int n) { return QString::number(n).rightJustified(2, u'0'); }

bool quilo(const Contexto& x) { return x.linha.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString() == u"KG"; }
// A text row's body observation, its lines joined.
Conteudo corpoJunto()
{
    return [](const Contexto& x) { return frame::JuntaLinhas(x.linha.field(u"OBSERVACAO_CORPO"_s).asString()); };
}
// The carrier's state registration, unless it is "0".
Conteudo inscricaoTransportadora()
{
    return [](const Contexto& x) {
        const QString i = x.linha.field(u"INSCRICAO_ESTADUAL_TRANSP"_s).asString();
        return i == u"0" ? QString() : i;
    };
}

// ---- Linferro ----

const Bloco kNumeroL = {
    {6, 52, padrao,    literal("XX")},
    {6, 70, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalhoL = {
    {11, 2,  comp17, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {11, 28, comp20, cfop("CODIGO_NATUREZA_OPERACAO")},
    {14, 2,  comp17, campo("NOME_CLIENTE", corte(94))},
    {14, 53, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {14, 73, padrao, campo("DATA_EMISSAO")},
    {16, 2,  comp17, campo("ENDERECO_CLIENTE", corte(77))},
    {16, 49, comp17, campo("BAIRRO_CLIENTE", corte(23))},
    {16, 62, padrao, campo("CEP_CLIENTE")},
    {16, 73, padrao, campo("DATA_SAIDA")},
    {18, 2,  padrao, campo("CIDADE_CLIENTE")},
    {18, 38, comp17, campo("FONE_CLIENTE")},
    {18, 49, padrao, campo("UF_CLIENTE")},
    {18, 53, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {18, 74, padrao, texto("HORA")},
    {19, 14, padrao, texto("SELO")},
};

// A continued sheet's header: without the time and the seal line.
const Bloco kCabecalhoContinuacaoL = kCabecalhoL.trocando({
    {18, 74, padrao, {}},
    {19, 14, padrao, {}},
});

const Bloco kProdutoL = {
    {item, 2,  comp12, mascara("CODIGO_PRODUTO", "#####", retRec(5))},
    {item, 8,  comp12, quando(quilo, campo("DESCRICAO", corte(20)) + literal(" - ") + mascara("QUANTIDADE", "00#.###"),
                              campo("DESCRICAO", corte(27)))},
    {item, 31, comp12, campo("CODIGO_NATUREZA_OPERACAO", corte(25))},
    {item, 36, comp12, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 40, comp12, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 44, comp12, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 45, comp12, quando(quilo, mascara("PESO_LIQUIDO", "##,###.000", retRec(12)),
                              mascara("QUANTIDADE", "##,###.000", retRec(12)))},
    {item, 55, comp12, mascara("VALOR_UNITARIO", kValor, retRec(9))},
    {item, 65, comp12, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 76, comp12, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0", retRec(2)))},
};

// A text row with a body observation (kinds 4 to 11): its lines joined, the SUFRAMA discount.
const Bloco kCorpoL = {
    {item, 2,  comp17, corpoJunto()},
    {item, 65, comp12, quando(naoZero("DESCONTO_SUFRAMA"), mascara("DESCONTO_SUFRAMA", kValor, retRec(10)))},
};

// A text row without one: a discount or the seal, with its amount.
const Bloco kTextoL = {
    {item, 8,  comp12, campo("DESCRICAO", corte(40))},
    {item, 65, comp12, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

const Bloco kTotaisL = {
    {47, 3,  padrao, mascara("BASE_ICMS", kValor, retRec(10))},
    {47, 20, padrao, mascara("IMPOSTO_ICMS", kValor, retRec(10))},
    {47, 70, padrao, mascara("TOTAL_PRODUTOS", kValor, retRec(10))},
    {49, 3,  padrao, texto("FRETE", retRec(10))},   // FreteImpresso
    {49, 36, padrao, mascara("DESPESAS_ACESSORIAS", kValor, retRec(10))},
    {49, 50, padrao, mascara("VALOR_TOTAL_IPI", kValor, retRec(10))},
    {49, 70, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
};

const Bloco kTransportadorL = {
    {52, 2,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {52, 50, padrao, campo("TIPO_FRETE")},
    {52, 53, comp12, campo("PLACA_VEICULO")},
    {52, 65, padrao, texto("DOCUMENTO_TRANSPORTADORA")},   // DocumentoTransportadora
    {54, 2,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {54, 44, padrao, campo("CIDADE_TRANSPORTADORA")},
    {54, 63, padrao, campo("UF_TRANSPORTADORA")},
    {54, 66, padrao, inscricaoTransportadora()},
};

const Bloco kVolumesL = {
    {56, 6,  padrao, campo("QUANTIDADE_VOLUMES")},
    {56, 19, padrao, campo("ESPECIE_VOLUMES")},
    {56, 33, padrao, campo("MARCA")},
    {56, 56, padrao, quando(estrangeiro, mascara("PESO_BRUTO", "###.00", retRec(10)))},
    {56, 70, padrao, mascara("PESO_LIQUIDO", "###.00", retRec(10))},
};

// The seller, the order, the representative and the load order.
const Bloco kRodapeL = {
    {57, 13, comp17, literal("Vendedor: ") + campo("NOME_FANTASIA_REPRESENTANTE", corte(30)) + campo("FONE_REPRESENTANTE")},
    {58, 7,  comp17, campo("NUMERO_PEDIDO")},
    {58, 28, comp17, campo("CODIGO_REPRESENTANTE")},
    {58, 35, padrao, literal("Seq.") + mascara("ORDEM_CARREGAMENTO", "000")},
};

// The stub, on every sheet.
const Bloco kCanhotoL = {
    {69, 24, comp17,    campo("NOME_CLIENTE", corte(60))},
    {69, 57, padrao,    mascara("VALOR_TOTAL", "#0.00", retRec(10))},
    {69, 71, expandido, numeroFormulario("000000")},
};

// A continued sheet's end: the authorisation, the tax, carrier and volume boxes crossed out, and
// the sheet line (FOLHA the sheet ending, FOLHAS the note's sheets).
const Bloco kRodapeContinuacaoL = {
    {37, 8,  comp12, literal(kAutorizacao)},
    {47, 2,  padrao, literal("**********")},
    {47, 20, padrao, literal("**********")},
    {47, 36, padrao, literal("**********")},
    {47, 50, padrao, literal("**********")},
    {47, 67, padrao, literal("**********")},
    {49, 2,  padrao, literal("**********")},
    {49, 20, padrao, literal("**********")},
    {49, 36, padrao, literal("**********")},
    {49, 50, padrao, literal("**********")},
    {49, 67, padrao, literal("**********")},
    {52, 2,  padrao, literal("********************")},
    {52, 53, padrao, literal("**********")},
    {52, 63, padrao, literal("**")},
    {52, 67, padrao, literal("**********")},
    {54, 2,  padrao, literal("********************")},
    {54, 44, padrao, literal("********************")},
    {54, 63, padrao, literal("**")},
    {54, 67, padrao, literal("**********")},
    {56, 2,  padrao, literal("**")},
    {56, 15, padrao, literal("**********")},
    {56, 33, padrao, literal("**********")},
    {56, 44, padrao, literal("**********")},
    {56, 57, padrao, literal("**********")},
    {56, 71, padrao, literal("**********")},
    {65, 13, padrao, literal("Folha ") + texto("FOLHA") + literal(" / ") + texto("FOLHAS") + literal(" - Continua...")},
};

// The carry lines, "DE TRANSPORTE" and "A TRANSPORTAR" followed by 43 points, in comp12.
const LinhaTransporte kATransportar = {"A TRANSPORTAR...........................................", "##,###,##0.00", 8, 66, 9,
                                       comp12};
const LinhaTransporte kDeTransporte = {"DE TRANSPORTE...........................................", kValor, 8, 65, 10, comp12};

// Sheets of 11 rows from line 24 (the first row on 25). A sheet begun with "DE TRANSPORTE" holds
// ten rows after it, so that its last row is on 35 and "A TRANSPORTAR" on 36, never on 37 over the
// authorisation text; the carry-in line waits while the carried total is not above 0.
const DescricaoContinuacao kContinuacaoL = {
    .capacidade = 11,
    .linhaInicial = 24,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kRodapeContinuacaoL,
    .todaPagina = &kCanhotoL,
};

// ---- Urtanel ----

const Bloco kNumeroU = {
    {4, 110, padrao, literal("XX")},
    {4, 155, padrao, numeroFormulario("000000")},
};

const Bloco kCabecalhoU = {
    {11, 2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {11, 62,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {15, 2,   padrao, campo("NOME_CLIENTE")},
    {15, 110, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {15, 151, padrao, campo("DATA_EMISSAO")},
    {17, 2,   padrao, campo("ENDERECO_CLIENTE")},
    {17, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {17, 130, padrao, campo("CEP_CLIENTE")},
    {17, 151, padrao, campo("DATA_SAIDA")},
    {20, 2,   padrao, campo("CIDADE_CLIENTE")},
    {20, 75,  padrao, campo("FONE_CLIENTE")},
    {20, 103, padrao, campo("UF_CLIENTE")},
    {20, 115, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {20, 152, padrao, texto("HORA")},
};

const Bloco kProdutoU = {
    {item, 1,   padrao, mascara("CODIGO_PRODUTO", "#####", retRec(5))},
    {item, 11,  padrao, campo("DESCRICAO", corte(27))},
    {item, 69,  padrao, mascara("PESO_LIQUIDO", "##,###.000", retRec(12))},
    {item, 87,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 93,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 100, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 103, padrao, mascara("QUANTIDADE", "##,###.000", retRec(12))},
    {item, 122, padrao, mascara("VALOR_UNITARIO", kValor, retRec(9))},
    {item, 145, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 160, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0", retRec(2)))},
};

// Kinds 4 to 12 whole on their line in comp20.
const Bloco kCorpoU = {
    {item, 2,  comp20, corpoJunto()},
    {item, 65, padrao, quando(naoZero("DESCONTO_SUFRAMA"), mascara("DESCONTO_SUFRAMA", kValor, retRec(10)))},
};

const Bloco kTextoU = {
    {item, 2,  padrao, campo("DESCRICAO", corte(40))},
    {item, 65, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};
// The seal row at column 11.
const Bloco kLacreU = kTextoU.trocando({
    {item, 2,  padrao, {}},
    {item, 11, padrao, campo("DESCRICAO", corte(40))},
});

const Bloco kTotaisU = {
    {60, 3,   padrao, mascara("BASE_ICMS", kValor, retRec(10))},
    {60, 40,  padrao, mascara("IMPOSTO_ICMS", kValor, retRec(10))},
    {60, 145, padrao, mascara("TOTAL_PRODUTOS", kValor, retRec(10))},
    {63, 3,   padrao, texto("FRETE", retRec(10))},
    {63, 40,  padrao, mascara("DESPESAS_ACESSORIAS", kValor, retRec(10))},
    {63, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor, retRec(10))},
    {63, 145, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
};

const Bloco kTransportadorU = {
    {67, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {67, 89,  padrao, campo("TIPO_FRETE")},
    {67, 105, padrao, campo("PLACA_VEICULO")},
    {67, 135, padrao, texto("DOCUMENTO_TRANSPORTADORA")},
    {69, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {69, 75,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {69, 124, padrao, campo("UF_TRANSPORTADORA")},
    {69, 135, padrao, inscricaoTransportadora()},
};

const Bloco kVolumesU = {
    {72, 6,   padrao, campo("QUANTIDADE_VOLUMES")},
    {72, 30,  padrao, campo("ESPECIE_VOLUMES")},
    {72, 50,  padrao, campo("MARCA")},
    {72, 90,  padrao, quando(estrangeiro, mascara("PESO_BRUTO", "###.00", retRec(10)))},
    {72, 150, padrao, mascara("PESO_LIQUIDO", "###.00", retRec(10))},
};

const Bloco kCanhotoU = {
    {90, 80,  padrao, campo("NOME_FANTAZIA")},
    {90, 132, padrao, campo("PLACA_VEICULO")},
    {90, 151, padrao, numeroFormulario("000000")},
};

const Bloco kRodapeContinuacaoU = {
    {60, 3,   padrao, literal("**********")},
    {60, 40,  padrao, literal("**********")},
    {60, 77,  padrao, literal("**********")},
    {60, 115, padrao, literal("**********")},
    {60, 145, padrao, literal("**********")},
    {63, 3,   padrao, literal("**********")},
    {63, 40,  padrao, literal("**********")},
    {63, 77,  padrao, literal("**********")},
    {63, 115, padrao, literal("**********")},
    {63, 145, padrao, literal("**********")},
    {67, 3,   padrao, literal("********************")},
    {67, 89,  padrao, literal("**")},
    {67, 105, padrao, literal("**********")},
    {67, 124, padrao, literal("**")},
    {67, 135, padrao, literal("**********")},
    {69, 3,   padrao, literal("********************")},
    {69, 75,  padrao, literal("********************")},
    {69, 124, padrao, literal("**")},
    {69, 135, padrao, literal("**********")},
    {72, 3,   padrao, literal("**")},
    {72, 30,  padrao, literal("**********")},
    {72, 45,  padrao, literal("**********")},
    {72, 75,  padrao, literal("**********")},
    {72, 105, padrao, literal("**********")},
    {72, 150, padrao, literal("**********")},
    {89, 153, padrao, texto("FOLHA") + literal(" / ") + texto("FOLHAS")},
};

// Sheets of 20 rows from line 31 (the first row on 32); the items area has room for the carry-in
// line and 20 rows under it (33 to 52, "A TRANSPORTAR" on 53, above the totals on 60), so a
// continued sheet holds 20 rows too.
const DescricaoContinuacao kContinuacaoU = {
    .capacidade = 20,
    .linhaInicial = 31,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kRodapeContinuacaoU,
    .todaPagina = &kCanhotoU,
    .deTransporteTomaLinha = false,
};

// ---- the steps both forms share ----

// Where a form prints its titles: the first line, and for each place on a line the due date's and
// the value's columns.
struct GradeTitulos {
    int linha;
    std::vector<std::pair<int, int>> posicoes; // (due date, value)
};

struct Forma {
    const Bloco& numero;
    const Bloco& cabecalho;
    const Bloco& cabecalhoContinuacao;
    const Bloco& produto;
    const Bloco& corpo;
    const Bloco& texto;
    const Bloco& lacre;
    const DescricaoContinuacao& continuacao;
    GradeTitulos titulos;
    platform::Query* invoicing::TF_Nota_Faturada::*itens;
};

const Forma kLinferro = {kNumeroL, kCabecalhoL, kCabecalhoContinuacaoL, kProdutoL, kCorpoL, kTextoL, kTextoL, kContinuacaoL,
                         {21, {{8, 19}, {34, 45}, {60, 71}}}, &invoicing::TF_Nota_Faturada::Q_Item_Nota_Linferro};
const Forma kUrtanel = {kNumeroU, kCabecalhoU, kCabecalhoU, kProdutoU, kCorpoU, kTextoU, kLacreU, kContinuacaoU,
                        {25, {{90, 52}, {149, 120}}}, &invoicing::TF_Nota_Faturada::Q_Item_Nota_Geral};

const DescricaoLeiaute kLeiauteLinferro = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {72, 83, platform::LinesPerInch::Seis, platform::Pitch::S10cpp, true, true},
    .numeracao = Numeracao::Armazenada,
    .gravacao = Gravacao::SerieParametros,
    .previaImprime = true,
    .portaFaturamento = true,
};

const DescricaoLeiaute kLeiauteUrtanel = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {96, 175, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true, true},
    .numeracao = Numeracao::Armazenada,
    .gravacao = Gravacao::SerieParametros,
    .previaImprime = true,
};

// The titles as they stand, the places of a line filled in turn: a title that starts a line after
// the first shows its value through the shorter mask, as the form always printed it.
void ImprimeTitulos(NotaImpressa& n, const GradeTitulos& grade)
{
    platform::Query& fatura = n.AbreFaturaComoEsta();
    if (fatura.isEmpty()) return;
    n.estado.linha = grade.linha;
    const int porLinha = int(grade.posicoes.size());
    int k = 0;
    for (fatura.first(); !fatura.eof(); fatura.next(), ++k) {
        const int posicao = k % porLinha;
        if (k > 0 && posicao == 0) ++n.estado.linha;
        const QString mascara = k > 0 && posicao == 0 ? u"###,##0.00"_s : QString::fromUtf8(kValor);
        const auto [vencimento, valor] = grade.posicoes[size_t(posicao)];
        n.impressora.Imp(n.estado.linha, vencimento, Campo(fatura, "DATA_VENCIMENTO"));
        n.impressora.Imp(n.estado.linha, valor,
                         frame::AlinhaDireita(platform::formatFloat(mascara, fatura.field(u"VALOR"_s).asFloat()), 10));
    }
}

// The items on their sheets; returns the sheets the note takes (the kit's dry run over its rows,
// so the count printed is the sheets the rule does make).
int ImprimeItens(NotaImpressa& n, platform::Query& itens, const Forma& f)
{
    const platform::Query& nota = n.nota;
    std::vector<LinhaContada> linhas;
    for (itens.first(); !itens.eof(); itens.next()) linhas.push_back({1, itens.field(u"TOTAL_ITEM"_s).asFloat()});
    const int folhas = ContaPaginas(f.continuacao, linhas);
    n.estado.textos.insert(u"FOLHAS"_s, DoisDigitos(folhas));
    int folha = 0;
    const auto imprime = [&](const Bloco& b) {
        if (&b == f.continuacao.preenchimento) n.estado.textos.insert(u"FOLHA"_s, DoisDigitos(++folha));
        n.Imprime(b);
    };
    const auto cabecalho = [&] {
        if (&f.cabecalhoContinuacao == &f.cabecalho)
            n.estado.textos.insert(u"HORA"_s, HoraImpressa(frame::Data_Base()).toString(u"hh:mm:ss"_s));
        n.Imprime(f.numero);
        n.Imprime(f.cabecalhoContinuacao);
    };
    // The seal row prints on the note of its romaneio's lowest load order only; on the others its
    // line stays empty.
    const bool lacre = nota.field(u"ORDEM_CARREGAMENTO"_s).asFloat() == nota.field(u"MENOR_ORDEM_CARREGAMENTO"_s).asFloat();
    PaginasNota paginas(f.continuacao, n.estado, {&n.impressora, imprime, cabecalho});
    for (itens.first(); !itens.eof(); itens.next()) {
        paginas.Linha();
        paginas.Conta(1, itens.field(u"TOTAL_ITEM"_s).asFloat());
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) n.Imprime(f.produto, itens);
        else if (!itens.field(u"OBSERVACAO_CORPO"_s).isNull()) n.Imprime(f.corpo, itens);
        else if (itens.field(u"TIPO"_s).asInteger() != 3) n.Imprime(f.texto, itens);
        else if (lacre) n.Imprime(f.lacre, itens);
    }
    return folhas;
}

// The number, the header with the server's time and the titles; the note's SUFRAMA exemption.
void Inicio(NotaImpressa& n, const Forma& f)
{
    const platform::Query& nota = n.nota;
    n.estado.textos.insert(u"HORA"_s, HoraImpressa(frame::Data_Base()).toString(u"hh:mm:ss"_s));
    n.Imprime(f.numero);
    n.Imprime(f.cabecalho);
    n.estado.suframa = SuframaValida(nota.field(u"VALIDA_SUFRAMA"_s).asFloat() != 0, Campo(nota, "SUFRAMA"),
                                     nota.field(u"DATA_EMISSAO"_s).asDate(), nota.field(u"DATA_VALIDADE_SUFRAMA"_s).asDate());
    ImprimeTitulos(n, f.titulos);
}

// The parameters and the freight rule of the items' last row, then the freight and the carrier's
// document the totals and carrier blocks print.
void Totais(NotaImpressa& n, const platform::Query& itens)
{
    const platform::Query& nota = n.nota;
    const platform::Query& parametros = n.AbreParametros();
    const platform::Query& frete = n.AbreFrete(itens.isEmpty() ? QString() : Campo(itens, "TIPO_FRETE"));
    n.estado.textos.insert(u"FRETE"_s,
                           FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(),
                                         nota.field(u"FRETE"_s).asFloat(), QString::fromUtf8(kValor)));
    n.estado.textos.insert(u"DOCUMENTO_TRANSPORTADORA"_s,
                           DocumentoTransportadora(Campo(nota, "CGC_TRANSPORTADORA"), Campo(nota, "TIPO_PESSOA_TRANSP")));
}

// The statements of one call, prepared once for all its notes.
struct Chamada {
    platform::Connection& banco = frame::Data_Base();
    std::unique_ptr<platform::Statement> basesReduzidas = banco.prepare(QString::fromUtf8(kSqlBasesReduzidas));
    std::unique_ptr<platform::Statement> icmsOrgaoPublico = banco.prepare(QString::fromUtf8(kSqlIcmsOrgaoPublico));
};

// Line 59: a public body's ICMS discount, or the reduced bases by rate 25 columns apart.
void ImprimeLinhasIcms(NotaImpressa& n, Chamada& chamada)
{
    const QVariant chave = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.estado.linha = 59;
    if (n.nota.field(u"VENDA_ORGAO_PUBLICO"_s).asFloat() != 0) {
        const platform::Result r = chamada.icmsOrgaoPublico->exec({{u"sequencial_nota_saida"_s, chave}});
        const double valor = r.rowCount() > 0 && !r.isNull(0, 0) ? r.value(0, 0).toDouble() : 0;
        if (valor > 0)
            n.impressora.ImpF(59, 2, u"Valor do ICMS descontado R$ "_s + platform::formatFloat(u"#,###,##0.00"_s, valor), comp12);
        return;
    }
    const platform::Result r = chamada.basesReduzidas->exec({{u"sequencial_nota_saida"_s, chave}});
    for (int i = 0; i < r.rowCount(); ++i) {
        const int deslocamento = i == 0 ? 0 : 25;
        n.impressora.ImpF(59, 2 + deslocamento, r.value(i, 0).toString(), comp17);
        n.impressora.ImpF(59, 15 + deslocamento,
                          PreencheBrancos(platform::formatFloat(QString::fromUtf8(kValor), r.value(i, 1).toDouble()), 10), comp17);
    }
}

void CorpoLinferro(NotaImpressa& n, Chamada& chamada)
{
    const platform::Query& nota = n.nota;
    n.estado.textos.insert(u"SELO"_s, LinhaSeloFiscal(n.notas, nota));
    Inicio(n, kLinferro);
    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Linferro);
    const int folhas = ImprimeItens(n, itens, kLinferro);

    ImprimeLinhasIcms(n, chamada);
    // The ICMS groups' texts in pieces of 70 from line 60, only when the products total is not the
    // ICMS base.
    ++n.estado.linha;
    platform::Query& observacoes = n.AbreObservacoes(n.notas.Q_Observacao_MetodoC);
    if (nota.field(u"TOTAL_PRODUTOS"_s).asFloat() != nota.field(u"BASE_ICMS"_s).asFloat())
        for (observacoes.first(); !observacoes.eof(); observacoes.next())
            ImprimeObservacao(n.impressora, n.estado, Campo(observacoes, "OBSERVACAO"), 70, 2, comp17);
    if (folhas > 1) n.impressora.Imp(37, 8, QString::fromUtf8(kAutorizacao));

    Totais(n, itens);
    n.Imprime(kTotaisL);
    n.Imprime(kTransportadorL);
    n.Imprime(kVolumesL);
    n.Imprime(kRodapeL);
    if (folhas > 1) n.impressora.Imp(65, 13, u"Folha "_s + DoisDigitos(folhas) + u" / "_s + DoisDigitos(folhas));
    if (folhas > 1) ++n.estado.linha;
    ImprimeClassificacoes(n.impressora,
                          ClassificacoesNota(chamada.banco, EtiquetaPrograma::Prg6197,
                                             nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat()),
                          GradeNcm{{n.estado.linha, n.estado.linha + 1}, {2, 18, 34, 50}, comp17});
    n.Imprime(kCanhotoL);
}

void CorpoUrtanel(NotaImpressa& n)
{
    const platform::Query& nota = n.nota;
    Inicio(n, kUrtanel);
    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Geral);
    const int folhas = ImprimeItens(n, itens, kUrtanel);

    Totais(n, itens);
    n.Imprime(kTotaisU);
    n.Imprime(kTransportadorU);
    n.Imprime(kVolumesU);
    if (folhas > 1) n.impressora.Imp(89, 153, DoisDigitos(folhas) + u" / "_s + DoisDigitos(folhas));
    // The NCM entries one a line from 77 (78 on a note of several sheets), the first eight.
    const int primeira = folhas > 1 ? 78 : 77;
    std::vector<int> linhas;
    for (int i = 0; i < 8; ++i) linhas.push_back(primeira + i);
    ImprimeClassificacoes(n.impressora,
                          ClassificacoesNota(frame::Data_Base(), EtiquetaPrograma::Prg6197,
                                             nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat()),
                          GradeNcm{linhas, {2}});
    n.Imprime(kCanhotoU);
}

} // namespace

void ImpressaoNotaSaidaLinferro(invoicing::TF_Nota_Faturada& notas)
{
    Chamada chamada;
    ImprimeNotas(notas, kLeiauteLinferro, [&](NotaImpressa& n) { CorpoLinferro(n, chamada); });
}

void ImpressaoNotaSaidaUrtanel(invoicing::TF_Nota_Faturada& notas)
{
    ImprimeNotas(notas, kLeiauteUrtanel, [](NotaImpressa& n) { CorpoUrtanel(n); });
}

void impressao_nota_saida_linferro(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaLinferro(notas); }
void impressao_nota_saida_urtanel(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaUrtanel(notas); }

} // namespace tulva::layouts::outgoing_notes
