// Colbrente's pre-printed outgoing note: one job a note, a 66-line page of 160 columns; a single
// page with at most 13 rows in its items area, the titles side by side, no ICMS rate under a valid
// SUFRAMA, and the CIF clause when the freight is in the goods' value.
#include "layouts/outgoing_notes/Colbrente.h"

#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Formatos.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

namespace {

const char* const kValor = "###,###,##0.00";

const Bloco kNumero = {
    {4, 96,  padrao,    literal("XX")},
    {4, 128, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalho = {
    {9,  1,   comp17, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  52,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {12, 1,   padrao, campo("NOME_CLIENTE")},
    {12, 96,  padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {12, 138, padrao, campo("DATA_EMISSAO")},
    {14, 1,   padrao, campo("ENDERECO_CLIENTE")},
    {14, 83,  padrao, campo("BAIRRO_CLIENTE")},
    {14, 111, padrao, campo("CEP_CLIENTE")},
    {14, 138, padrao, campo("DATA_SAIDA")},
    {16, 1,   padrao, campo("CIDADE_CLIENTE")},
    {16, 68,  padrao, campo("FONE_CLIENTE")},
    {16, 90,  padrao, campo("UF_CLIENTE")},
    {16, 96,  padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// A title of Q_Fatura, printed side by side from line 18 (ImprimeTitulos).
const Conteudo kTitulo = campo("NUMERO_TITULO") + literal("  ") + campo("DATA_VENCIMENTO") + literal("  ")
                       + mascara("VALOR", kValor);

const Bloco kProduto = {
    {item, 1,   padrao, mascara("CODIGO_PRODUTO", "#####", retRec(5))},
    {item, 9,   padrao, campo("DESCRICAO", corte(40))},
    {item, 76,  padrao, campo("CODIGO_CLASSIFICACAO", corte(5))},
    {item, 84,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 93,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 97,  padrao, mascara("PESO_LIQUIDO", "#####.00", retRec(7))},
    {item, 108, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 127, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 145, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
};

// A text row without OBSERVACAO_CORPO: a discount or the seal, with its amount.
const Bloco kTextoItem = {
    {item, 9,   padrao, campo("DESCRICAO", corte(40))},
    {item, 135, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

// The amount of a text row with OBSERVACAO_CORPO, on the line where its text ended.
const Bloco kDescontoSuframa = {
    {item, 135, padrao, quando(naoZero("DESCONTO_SUFRAMA"), mascara("DESCONTO_SUFRAMA", kValor, retRec(10)))},
};

const Bloco kClausulaFrete = {
    {item, 11, padrao, literal("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                           + mascara("FRETE", "#,###,##0.00")},
};

// Values print from their column on, not right-aligned.
const Bloco kTotais = {
    {41, 19,  padrao, mascara("BASE_ICMS", kValor)},
    {41, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {41, 85,  padrao, literal("0,00")},  // ICMS substitution base
    {41, 115, padrao, literal("0,00")},  // ICMS substitution value
    {41, 140, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {43, 19,  padrao, texto("FRETE")},   // FreteImpresso
    {43, 50,  padrao, literal("0,00")},  // insurance
    {43, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {43, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {43, 140, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {46, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 73,  padrao, campo("TIPO_FRETE")},
    {46, 79,  comp12, campo("PLACA_VEICULO")},
    {46, 105, padrao, campo("CGC_TRANSPORTADORA")},
    {48, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {48, 70,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {48, 97,  padrao, campo("UF_TRANSPORTADORA")},
    {48, 105, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

const Bloco kVolumes = {
    {50, 11,  padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {50, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {50, 51,  padrao, campo("MARCA")},
    {50, 105, padrao, mascara("PESO_BRUTO", "###.00")},
    {50, 138, padrao, mascara("PESO_LIQUIDO", "###.00")},
};

const Bloco kRodape = {
    {51, 23, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {66, 160, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, true},
};

constexpr int kLinhaTitulos = 18;
constexpr int kFimTitulos = 146;     // a title that would pass it goes to the next line
constexpr int kEntreTitulos = 10;
constexpr int kLinhaItens = 21;      // the first item goes on the line after it
constexpr int kLimiteItens = 13;
constexpr int kLarguraObservacao = 143;
constexpr int kColunaObservacao = 11;

// The titles side by side: each text at the receivables column, the next 10 columns after it; a
// text that would end past column 146 starts the next line.
void ImprimeTitulos(NotaImpressa& n, platform::Query& fatura)
{
    n.estado.linha = kLinhaTitulos;
    n.estado.colunaTitulos = 1;
    for (fatura.first(); !fatura.eof(); fatura.next()) {
        const QString t = kTitulo(Contexto{fatura, n.estado, n.notas.numero_nota_inicial});
        if (t.size() + n.estado.colunaTitulos > kFimTitulos) {
            ++n.estado.linha;
            n.estado.colunaTitulos = 1;
        }
        n.impressora.Imp(n.estado.linha, n.estado.colunaTitulos, t);
        n.estado.colunaTitulos += int(t.size()) + kEntreTitulos;
    }
}

void ImprimeItens(NotaImpressa& n, platform::Query& itens)
{
    n.estado.linha = kLinhaItens;
    n.estado.linhasItens = 0;
    n.estado.produtos = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        ++n.estado.linha;
        ++n.estado.linhasItens;
        if (!itens.field(QStringLiteral("CODIGO_PRODUTO")).isNull()) {
            ++n.estado.produtos;
            n.Imprime(kProduto, itens);
        } else if (itens.field(QStringLiteral("OBSERVACAO_CORPO")).isNull()) {
            n.Imprime(kTextoItem, itens);
        } else {
            ImprimeTextoLinhas(n.impressora, n.estado, itens.field(QStringLiteral("OBSERVACAO_CORPO")).asString(),
                               kColunaObservacao);
            n.Imprime(kDescontoSuframa, itens);
        }
    }
    ++n.estado.linha;
}

void CorpoColbrente(NotaImpressa& n)
{
    n.Imprime(kNumero);
    n.Imprime(kCabecalho);
    n.estado.suframa = SuframaValida(n.nota.field(QStringLiteral("VALIDA_SUFRAMA")).asFloat() != 0,
                                     n.nota.field(QStringLiteral("SUFRAMA")).asString(),
                                     n.nota.field(QStringLiteral("DATA_EMISSAO")).asDate(),
                                     n.nota.field(QStringLiteral("DATA_VALIDADE_SUFRAMA")).asDate());
    ImprimeTitulos(n, n.AbreFatura());
    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Frig);
    ImprimeItens(n, itens);
    n.ImprimeObservacoes(kLarguraObservacao, kColunaObservacao);
    if (n.estado.linhasItens < 12) ++n.estado.linha;
    if (n.nota.field(QStringLiteral("FRETE")).asFloat() > 0) {
        ++n.estado.linhasItens;
        n.Imprime(kClausulaFrete);
    }
    // Only once the whole note is on the page: a longer note is refused with its job.
    VerificaLimiteItens(n.estado, kLimiteItens);

    const platform::Query& parametros = n.AbreParametros();
    // The freight type of the items' current (last) row: a text row has none, and no rule then.
    const platform::Query& frete = n.AbreFrete(itens.isEmpty() ? QString() : itens.field(QStringLiteral("TIPO_FRETE")).asString());
    n.estado.textos.insert(QStringLiteral("FRETE"),
                           FreteImpresso(parametros.field(QStringLiteral("IMPRIME_FRETE_NOTA")).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(QStringLiteral("TIPO_FRETE")).asInteger(),
                                         n.nota.field(QStringLiteral("FRETE")).asFloat(), QString::fromUtf8(kValor)));
    n.Imprime(kTotais);
    n.Imprime(kTransportador);
    n.Imprime(kVolumes);
    n.Imprime(kRodape);
}

} // namespace

void ImpressaoNotaSaidaColbrente(invoicing::TF_Nota_Faturada& notas) { ImprimeNotas(notas, kLeiaute, CorpoColbrente); }

} // namespace tulva::layouts::outgoing_notes
