// Silvadro's pre-printed outgoing note on the frame's cycle, and Pexinda's as a delta over its
// tables: four titles across, at most 20 rows in the items area, the SUFRAMA line or the ICMS
// summary and the pauta fiscal list, the NCM list.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaSilvadro.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PautaFiscal.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

namespace {

using namespace Qt::StringLiterals;

const char* const kValor = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";
const char* const kCabecalhoResumo = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota";
constexpr int kLimiteItens = 20;

bool naoPonto(const Contexto& x) { return x.linha.field(u"DESCRICAO"_s).asString() != u"."; }

const Bloco kNumero = {
    {6, 108, padrao,    literal("XX")},
    {4, 106, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalho = {
    {14, 12,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {14, 58,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {18, 12,  padrao, campo("NOME_CLIENTE")},
    {18, 110, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {18, 149, padrao, campo("DATA_EMISSAO")},
    {21, 12,  padrao, campo("ENDERECO_CLIENTE")},
    {21, 86,  padrao, campo("BAIRRO_CLIENTE")},
    {21, 120, padrao, campo("CEP_CLIENTE")},
    {20, 149, padrao, campo("DATA_SAIDA")},
    {23, 12,  padrao, campo("CIDADE_CLIENTE")},
    {23, 66,  padrao, campo("FONE_CLIENTE")},
    {23, 97,  padrao, campo("UF_CLIENTE")},
    {23, 104, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

const Bloco kProduto = {
    {item, 11,  padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 20,  padrao, campo("DESCRICAO", corte(45))},
    {item, 79,  padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 91,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 99,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 109, padrao, mascara("PESO_LIQUIDO", "#####.00", retRec(7))},
    {item, 124, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 145, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 157, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
};

// A text row without OBSERVACAO_CORPO (a discount, the seal): its text unless it is ".", its
// amount when above 0.
const Bloco kTextoItem = {
    {item, 20,  padrao, quando(naoPonto, campo("DESCRICAO", corte(40)))},
    {item, 145, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

// The amount of a text row with OBSERVACAO_CORPO, on the line where its text ended.
const Bloco kDescontoSuframa = {
    {item, 145, padrao, quando(naoZero("DESCONTO_SUFRAMA"), mascara("DESCONTO_SUFRAMA", kValor, retRec(10)))},
};

const Bloco kTotais = {
    {61, 23,  padrao, mascara("BASE_ICMS", kValor)},
    {61, 52,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {61, 83,  padrao, literal("0,00")},
    {61, 111, padrao, literal("0,00")},
    {61, 141, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {64, 23,  padrao, texto("FRETE")},   // FreteImpresso
    {64, 52,  padrao, literal("0,00")},
    {64, 83,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {64, 111, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {64, 141, padrao, mascara("VALOR_TOTAL", kValor)},
};

// The carrier (its document as stored), the volumes and the order number.
const Bloco kTransportador = {
    {68, 12,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {68, 99,  padrao, campo("TIPO_FRETE")},
    {68, 104, comp12, campo("PLACA_VEICULO")},
    {68, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {71, 12,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {71, 87,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {71, 127, padrao, campo("UF_TRANSPORTADORA")},
    {71, 133, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {73, 15,  padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {73, 28,  padrao, campo("ESPECIE_VOLUMES")},
    {73, 59,  padrao, campo("MARCA")},
    {73, 120, padrao, mascara("PESO_BRUTO", "###.00")},
    {73, 141, padrao, mascara("PESO_LIQUIDO", "###.00")},
    {75, 23,  padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

// The CFOP right-aligned to 6 (its last digit at 103): at 7 it would end on column 104, where the
// base's first (blank) character goes, and lose its last digit on the form.
const Bloco kResumoLinha = {
    {item, 98,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(6))},
    {item, 104, padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 117, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 135, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 152, padrao, mascara("ALIQUOTA", "##0.00")},
};

// The places of a form of the family: the same steps, the tables and lines its own.
struct FormaSilvadro {
    Bloco numero, cabecalho;
    int linhaNumeroTitulo, linhaVencimento, linhaValorTitulo;
    int linhaItens;     // the line before the first item row
    Bloco totais, transportador;
    int linhaSuframa;
    int linhaResumo;    // the summary's heading; its rows from the next line
    GradePauta pauta;
    GradeNcm ncm;
};

// The pauta on 2 columns of 6 products (lines 80 to 85, products at 12 and 36, prices at 21 and
// 45), each column under its head on 79: twelve products, left of the ICMS summary and the NCM
// list (column 97 on) and never on the SUFRAMA line, which prints instead of the pauta.
const FormaSilvadro kSilvadro = {
    .numero = kNumero,
    .cabecalho = kCabecalho,
    .linhaNumeroTitulo = 26,
    .linhaVencimento = 28,
    .linhaValorTitulo = 29,
    .linhaItens = 34,
    .totais = kTotais,
    .transportador = kTransportador,
    .linhaSuframa = 79,
    .linhaResumo = 78,
    .pauta = GradePauta{.linhaTitulo = 78, .colunaTitulo = 12, .linhaCabecalho = 79, .colunaProduto = 12,
                        .colunaPreco = 21, .primeiraLinha = 79, .ultimaLinha = 85, .linhaVolta = 79,
                        .passoColunas = 24, .maximo = 12},
    .ncm = GradeNcm{{85, 86}, {97, 113, 129, 145}},
};

// --- Pexinda: Silvadro's tables at its places ---------------------------------------------------

const Bloco kNumeroPexinda = {
    {1, 127, expandido, numeroFormulario("000000")},
};

// Three lines higher, the exit date beside the address.
const Bloco kCabecalhoPexinda = kCabecalho.deslocando(-3).trocando({
    {17, 149, padrao, {}},
    {18, 149, padrao, campo("DATA_SAIDA")},
});

const Bloco kTransportadorPexinda = kTransportador.trocando({
    {68, 12, padrao, {}}, {65, 12, padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {68, 99, padrao, {}}, {65, 102, padrao, campo("TIPO_FRETE")},
    {68, 104, padrao, {}}, {65, 107, comp12, campo("PLACA_VEICULO")},
    {68, 133, padrao, {}}, {65, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {71, 12, padrao, {}}, {67, 12, padrao, campo("ENDERECO_TRANSPORTADORA")},
    {71, 87, padrao, {}}, {67, 87, padrao, campo("CIDADE_TRANSPORTADORA")},
    {71, 127, padrao, {}}, {67, 127, padrao, campo("UF_TRANSPORTADORA")},
    {71, 133, padrao, {}}, {67, 133, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {73, 15, padrao, {}}, {70, 15, padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {73, 28, padrao, {}}, {70, 28, padrao, campo("ESPECIE_VOLUMES")},
    {73, 59, padrao, {}}, {70, 59, padrao, campo("MARCA")},
    {73, 120, padrao, {}}, {70, 120, padrao, mascara("PESO_BRUTO", "###.00")},
    {73, 141, padrao, {}}, {70, 141, padrao, mascara("PESO_LIQUIDO", "###.00")},
    {75, 23, padrao, {}}, {71, 43, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
});

// The pauta as Silvadro's, three lines higher: products on 77 to 82 under their heads on 76.
const FormaSilvadro kPexinda = {
    .numero = kNumeroPexinda,
    .cabecalho = kCabecalhoPexinda,
    .linhaNumeroTitulo = 23,
    .linhaVencimento = 24,
    .linhaValorTitulo = 26,
    .linhaItens = 31,
    .totais = kTotais.deslocando(-3),
    .transportador = kTransportadorPexinda,
    .linhaSuframa = 76,
    .linhaResumo = 75,
    .pauta = GradePauta{.linhaTitulo = 75, .colunaTitulo = 12, .linhaCabecalho = 76, .colunaProduto = 12,
                        .colunaPreco = 21, .primeiraLinha = 76, .ultimaLinha = 82, .linhaVolta = 76,
                        .passoColunas = 24, .maximo = 12},
    .ncm = GradeNcm{{82, 83}, {97, 113, 129, 145}},
};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {100, 165, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true},
    .numeroTitulos = NumeroTitulos::Formulario,
};

QString Campo(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asString(); }

} // namespace

void ImprimeTitulosAcross(NotaImpressa& n, platform::Query& fatura, int linhaNumero, int linhaVencimento, int linhaValor)
{
    static const int colunas[] = {59, 85, 113, 139};
    int i = 0;
    for (fatura.first(); !fatura.eof() && i < 4; fatura.next(), ++i) {
        n.impressora.Imp(linhaNumero, colunas[i], frame::AlinhaDireita(Campo(fatura, "NUMERO_TITULO"), 20));
        n.impressora.Imp(linhaVencimento, colunas[i], frame::AlinhaDireita(TextoDoCampo(fatura.field(u"DATA_VENCIMENTO"_s)), 20));
        n.impressora.Imp(linhaValor, colunas[i],
                         frame::AlinhaDireita(platform::formatFloat(QString::fromUtf8(kValor), fatura.field(u"VALOR"_s).asFloat()), 20));
    }
    fatura.close();
}

const GradePauta& GradePautaSilvadro() { return kSilvadro.pauta; }

namespace {

void ImprimeItens(NotaImpressa& n, platform::Query& itens, const FormaSilvadro& f)
{
    n.estado.linha = f.linhaItens;
    for (itens.first(); !itens.eof(); itens.next()) {
        ++n.estado.linha;
        ++n.estado.linhasItens;
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) {
            ++n.estado.produtos;
            n.Imprime(kProduto, itens);
        } else if (itens.field(u"OBSERVACAO_CORPO"_s).isNull()) {
            n.Imprime(kTextoItem, itens);
        } else {
            ImprimeTextoLinhas(n.impressora, n.estado, Campo(itens, "OBSERVACAO_CORPO"), 20);
            n.Imprime(kDescontoSuframa, itens);
        }
    }
    ++n.estado.linha;
}

void CorpoSilvadro(NotaImpressa& n, const FormaSilvadro& f)
{
    platform::Connection& banco = frame::Data_Base();
    const platform::Query& nota = n.nota;
    n.Imprime(f.numero);
    n.Imprime(f.cabecalho);
    n.estado.suframa = SuframaValida(nota.field(u"VALIDA_SUFRAMA"_s).asFloat() != 0, Campo(nota, "SUFRAMA"),
                                     nota.field(u"DATA_EMISSAO"_s).asDate(), nota.field(u"DATA_VALIDADE_SUFRAMA"_s).asDate());
    // The titles renumbered to the form number before they print, in preview too.
    ImprimeTitulosAcross(n, n.AbreFatura(), f.linhaNumeroTitulo, f.linhaVencimento, f.linhaValorTitulo);

    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Frig);
    ImprimeItens(n, itens, f);
    n.ImprimeObservacoes(133, 20);
    // Only once the items area is on the page: a longer note is refused with its job.
    VerificaLimiteItens(n.estado, kLimiteItens);

    const platform::Query& parametros = n.AbreParametros();
    // The freight type of the items' current (last) row: a text row has none, and no rule then.
    const platform::Query& frete = n.AbreFrete(itens.isEmpty() ? QString() : Campo(itens, "TIPO_FRETE"));
    n.estado.textos.insert(u"FRETE"_s,
                           FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(),
                                         nota.field(u"FRETE"_s).asFloat(), QString::fromUtf8(kValor)));
    n.Imprime(f.totais);
    n.Imprime(f.transportador);

    if (n.estado.suframa) {
        n.impressora.Imp(f.linhaSuframa, 12, u"CADASTRO SUFRAMA Nº "_s + Campo(nota, "SUFRAMA"));
    } else if (!Campo(nota, "UF_CLIENTE").isEmpty()) {
        if (parametros.field(u"PERCENTUAL_BASE"_s).asFloat() == 0) {
            platform::Query& resumo = n.AbreResumo();
            if (!resumo.isEmpty()) n.impressora.Imp(f.linhaResumo, 97, QString::fromUtf8(kCabecalhoResumo));
            n.estado.linha = f.linhaResumo;
            ImprimeResumoIcms(n.impressora, n.estado, resumo, kResumoLinha);
        }
        if (const std::optional<double> tabela = TabelaPauta(banco, EtiquetaPrograma::Prg7869)) {
            const QHash<double, double> precos =
                PrecosPauta(banco, EtiquetaPrograma::Prg7869, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat(), *tabela);
            ImprimePautaFiscal(n.impressora, itens, precos, f.pauta);
        }
    }

    ImprimeClassificacoes(n.impressora,
                          ClassificacoesNota(banco, EtiquetaPrograma::Prg7869, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat()),
                          f.ncm);
}

} // namespace

void ImpressaoNotaSaidaSilvadro(invoicing::TF_Nota_Faturada& notas)
{
    ImprimeNotas(notas, kLeiaute, [](NotaImpressa& n) { CorpoSilvadro(n, kSilvadro); });
}

void ImpressaoNotaSaidaPexinda(invoicing::TF_Nota_Faturada& notas)
{
    ImprimeNotas(notas, kLeiaute, [](NotaImpressa& n) { CorpoSilvadro(n, kPexinda); });
}

void impressao_nota_saida_silvadro(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaSilvadro(notas); }

} // namespace tulva::layouts::outgoing_notes
