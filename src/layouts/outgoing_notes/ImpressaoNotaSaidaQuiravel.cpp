// Quiravel's pre-printed outgoing note: one printer dialog, a job per note under its stored
// number, continuation pages of 17 rows with their footer, the ICMS summary or the order's
// contract and observation, the page count, the NCM list and the recording with the
// parameters' series.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaQuiravel.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "layouts/outgoing_notes/ImpressaoNotaSaidaDuvesca.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

namespace {

using namespace Qt::StringLiterals;

const char* const kValor = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";
const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
const char* const kCabecalhoResumo = "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";

// The contract of the note's order, and the order's note observation without its carriage returns.
const char* const kSqlContrato = R"(/*PRG#7592*/
    SELECT TULVA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) AS NUMERO_CONTRATO
      FROM TULVA_MAT.NOTA_SAIDA N
     WHERE N.SEQUENCIAL_NOTA_SAIDA = :seq_nota_saida)";
const char* const kSqlObservacaoPedido = R"(/*PRG#7592*/
    SELECT REPLACE(observacao_nota, CHR(13), '') AS observacao
      FROM tulva_ven.pedido
     WHERE sequencial_pedido = :sequencial)";

bool quilo(const Contexto& x) { return x.linha.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString() == u"KG"; }
bool naoQuilo(const Contexto& x) { return !quilo(x); }
Condicao e(Condicao a, Condicao b)
{
    return [a = std::move(a), b = std::move(b)](const Contexto& x) { return a(x) && b(x); };
}

const Bloco kNumero = {
    {3, 103, comp12,    literal("XX")},
    {3, 144, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalho = {
    {8,  1,   comp17, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {8,  56,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {11, 1,   padrao, campo("NOME_CLIENTE")},
    {11, 104, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {11, 146, padrao, campo("DATA_EMISSAO")},
    {13, 1,   padrao, campo("ENDERECO_CLIENTE")},
    {13, 80,  padrao, campo("BAIRRO_CLIENTE")},
    {13, 124, padrao, campo("CEP_CLIENTE")},
    {13, 146, padrao, campo("DATA_SAIDA")},
    {15, 1,   padrao, campo("CIDADE_CLIENTE")},
    {15, 66,  padrao, campo("FONE_CLIENTE")},
    {15, 97,  padrao, campo("UF_CLIENTE")},
    {15, 106, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {16, 10,  padrao, texto("SELO")},
};

// A continued page's header: the issue date two columns further, no seal line.
const Bloco kCabecalhoContinuacao = kCabecalho.trocando({
    {11, 146, padrao, {}},
    {11, 148, padrao, campo("DATA_EMISSAO")},
    {16, 10,  padrao, {}},
});

const Bloco kProduto = {
    {item, 2,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 14,  padrao, quando(quilo, campo("DESCRICAO", corte(40)) + literal(" - ") + mascara("QUANTIDADE", "00#.###"),
                               campo("DESCRICAO", corte(40)))},
    {item, 70,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 77,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 85,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 94,  padrao, quando(e(naoQuilo, naoZero("QUANTIDADE")), mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 91,  padrao, quando(quilo, mascara("PESO_LIQUIDO", "#,###,###.000", retRec(12)))},
    {item, 106, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(10))},
    {item, 126, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 140, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
};

// A text row without OBSERVACAO_CORPO: a discount or the seal, with its amount.
const Bloco kTextoItem = {
    {item, 14,  padrao, campo("DESCRICAO", corte(40))},
    {item, 126, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

const Bloco kTotais = {
    {42, 12,  padrao, mascara("BASE_ICMS", kValor)},
    {42, 44,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {42, 80,  padrao, literal("0,00")},
    {42, 110, padrao, literal("0,00")},
    {42, 138, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {44, 12,  padrao, texto("FRETE")},   // FreteImpresso
    {44, 44,  padrao, literal("0,00")},
    {44, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {44, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {44, 138, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {47, 1,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 94,  padrao, campo("TIPO_FRETE")},
    {47, 102, comp12, campo("PLACA_VEICULO")},
    {47, 128, padrao, texto("DOCUMENTO_TRANSPORTADORA")},   // DocumentoTransportadora
    {49, 1,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 82,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 120, padrao, campo("UF_TRANSPORTADORA")},
    {49, 128, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

const Bloco kVolumes = {
    {51, 5,   padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {51, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {51, 54,  padrao, campo("MARCA")},
    {51, 116, padrao, mascara("PESO_BRUTO", "###.00")},
    {51, 142, padrao, mascara("PESO_LIQUIDO", "###.00")},
    {52, 30,  padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

const Bloco kResumoLinha = {
    {item, 1,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 10, padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 23, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 48, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 65, padrao, mascara("ALIQUOTA", "##0.00")},
};

// The stub, on every page.
const Bloco kCanhoto = {
    {63, 40,  padrao,    Cortado(literal("Cliente: ") + campo("NOME_CLIENTE"), 60)},
    {63, 105, padrao,    literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {63, 144, expandido, numeroFormulario("000000")},
};

// The continuation footer of a page that goes on: the authorisation, the totals, carrier and
// volumes boxes crossed out, and the page line (FOLHA the page ending, PAGINAS the note's pages).
const Bloco kRodapeContinuacao = {
    {39, 12,  padrao, literal(kAutorizacao)},
    {42, 12,  padrao, literal("******")},
    {42, 44,  padrao, literal("******")},
    {42, 80,  padrao, literal("******")},
    {42, 110, padrao, literal("******")},
    {42, 138, padrao, literal("******")},
    {44, 12,  padrao, literal("******")},
    {44, 44,  padrao, literal("******")},
    {44, 80,  padrao, literal("******")},
    {44, 110, padrao, literal("******")},
    {44, 138, padrao, literal("******")},
    {47, 2,   padrao, literal("****************")},
    {47, 94,  padrao, literal("**")},
    {47, 102, padrao, literal("********")},
    {47, 128, padrao, literal("********")},
    {49, 2,   padrao, literal("****************")},
    {49, 82,  padrao, literal("****************")},
    {49, 120, padrao, literal("***")},
    {49, 128, padrao, literal("*********")},
    {51, 5,   padrao, literal("***")},
    {51, 20,  padrao, literal("*****")},
    {51, 116, padrao, literal("*******")},
    {51, 142, padrao, literal("*******")},
    {59, 2,   padrao, literal("Folha ") + texto("FOLHA") + literal(" / ") + texto("PAGINAS") + literal(" - Continua...")},
};

// Pages of 17 rows from line 18 (the first row on 19), 16 once a page began with "DE TRANSPORTE",
// which prints while the running total is above 0; "A TRANSPORTAR" on the line under a full
// page's last row. Every break is a new page: a note takes the pages its rows need, never rows
// below line 35 over the totals.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 17,
    .linhaInicial = 18,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kRodapeContinuacao,
    .todaPagina = &kCanhoto,
};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {66, 160, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, true},
    .trabalho = Trabalho::PorNotaAposDialogo,
    .dialogo = Dialogo::PrintDialog,
    .cancelamento = Cancelamento::Encerra,
    .numeracao = Numeracao::Armazenada,
    .gravacao = Gravacao::SerieParametros,
    .etiquetaSerie = EtiquetaPrograma::Prg7592,
    .gravaImpressa = true,
};

QString Campo(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asString(); }

QString DoisDigitos(int n) { return QString::number(n).rightJustified(2, u'0'); }

// ImprimeCorpoObservacao with its pending line (ImprimeLinhaPendente): every line of the body
// observation is a row, run through the break rule before it prints at column 1, so that a text
// that reaches the end of a page goes on on the next one; an empty line prints nothing.
void ImprimeCorpoObservacao(NotaImpressa& n, PaginasNota& paginas, const QString& texto, double valor)
{
    bool primeira = true;
    for (const QString& pendente : LinhasCorpo(texto)) {
        paginas.Linha();
        paginas.Conta(1, primeira ? valor : 0);
        primeira = false;
        if (!pendente.isEmpty()) n.impressora.Imp(n.estado.linha, 1, pendente);
    }
}

bool Corpo(const platform::Dataset& itens) { return !itens.field(u"OBSERVACAO_CORPO"_s).isNull(); }

// The rows as the break rule counts them, for the page count the note prints: the pages it
// takes (ContaPaginas), whatever its rows.
int PaginasDaNota(platform::Query& itens)
{
    std::vector<LinhaContada> linhas;
    for (itens.first(); !itens.eof(); itens.next()) {
        const double valor = itens.field(u"TOTAL_ITEM"_s).asFloat();
        if (itens.field(u"CODIGO_PRODUTO"_s).isNull() && Corpo(itens)) {
            bool primeira = true;
            for (qsizetype i = 0, n = LinhasCorpo(Campo(itens, "OBSERVACAO_CORPO")).size(); i < n; ++i) {
                linhas.push_back({1, primeira ? valor : 0});
                primeira = false;
            }
        } else {
            linhas.push_back({1, valor});
        }
    }
    return ContaPaginas(kContinuacao, linhas);
}

// The statements of one call, prepared once for all its notes.
struct Chamada {
    platform::Connection& banco = frame::Data_Base();
    std::unique_ptr<platform::Statement> contrato = banco.prepare(QString::fromUtf8(kSqlContrato));
    std::unique_ptr<platform::Statement> observacaoPedido = banco.prepare(QString::fromUtf8(kSqlObservacaoPedido));
};

// A customer without a state: the contract number at (52, 60) and the order's note observation,
// accents removed and its lines joined, in pieces of 79 from line 54; the line then 58.
void ImprimeContratoObservacao(NotaImpressa& n, Chamada& chamada)
{
    n.estado.linha = 54;
    const platform::Result contrato =
        chamada.contrato->exec({{u"seq_nota_saida"_s, n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    if (contrato.rowCount() > 0 && !contrato.isNull(0, 0)) n.impressora.Imp(52, 60, contrato.value(0, 0).toString());
    const platform::Result observacao =
        chamada.observacaoPedido->exec({{u"sequencial"_s, n.nota.field(u"SEQUENCIAL_PEDIDO"_s).value()}});
    if (observacao.rowCount() > 0) {
        const QString texto = frame::JuntaLinhas(frame::RemoveAcentos(observacao.value(0, 0).toString()));
        ImprimePedacos(n.impressora, n.estado, Pedacos(texto, 79, 5), 1);
    }
    n.estado.linha = 58;
}

void CorpoQuiravel(NotaImpressa& n, Chamada& chamada)
{
    const platform::Query& nota = n.nota;
    n.estado.textos.insert(u"SELO"_s, LinhaSeloFiscal(n.notas, nota));
    n.Imprime(kNumero);
    n.Imprime(kCabecalho);

    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Frig);
    const int paginasNota = PaginasDaNota(itens);
    n.estado.textos.insert(u"PAGINAS"_s, DoisDigitos(paginasNota));
    int folha = 0;
    const auto imprime = [&](const Bloco& b) {
        if (&b == &kRodapeContinuacao) n.estado.textos.insert(u"FOLHA"_s, DoisDigitos(++folha));
        n.Imprime(b);
    };
    const auto cabecalho = [&] {
        n.Imprime(kNumero);
        n.Imprime(kCabecalhoContinuacao);
    };
    PaginasNota paginas(kContinuacao, n.estado, {&n.impressora, imprime, cabecalho});
    for (itens.first(); !itens.eof(); itens.next()) {
        const double valor = itens.field(u"TOTAL_ITEM"_s).asFloat();
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) {
            paginas.Linha();
            paginas.Conta(1, valor);
            n.Imprime(kProduto, itens);
        } else if (!Corpo(itens)) {
            paginas.Linha();
            paginas.Conta(1, valor);
            n.Imprime(kTextoItem, itens);
        } else {
            ImprimeCorpoObservacao(n, paginas, Campo(itens, "OBSERVACAO_CORPO"), valor);
        }
    }

    // The ICMS groups' observations from line 37, only when the products total differs from the
    // ICMS base.
    n.estado.linha = 37;
    platform::Query& observacoes = n.AbreObservacoes(n.notas.Q_Observacao_MetodoC);
    if (nota.field(u"TOTAL_PRODUTOS"_s).asFloat() != nota.field(u"BASE_ICMS"_s).asFloat())
        for (observacoes.first(); !observacoes.eof(); observacoes.next())
            ImprimeObservacao(n.impressora, n.estado, Campo(observacoes, "OBSERVACAO"), 152, 1);
    if (paginasNota > 1) n.impressora.Imp(39, 12, QString::fromUtf8(kAutorizacao));

    const platform::Query& parametros = n.AbreParametros();
    // The freight type of the items' current (last) row: a text row has none, and no rule then.
    const platform::Query& frete = n.AbreFrete(itens.isEmpty() ? QString() : Campo(itens, "TIPO_FRETE"));
    n.estado.textos.insert(u"FRETE"_s,
                           FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(),
                                         nota.field(u"FRETE"_s).asFloat(), QString::fromUtf8(kValor)));
    n.estado.textos.insert(u"DOCUMENTO_TRANSPORTADORA"_s,
                           DocumentoTransportadora(Campo(nota, "CGC_TRANSPORTADORA"), Campo(nota, "TIPO_PESSOA_TRANSP")));
    n.Imprime(kTotais);
    n.Imprime(kTransportador);
    n.Imprime(kVolumes);

    if (Campo(nota, "UF_CLIENTE").isEmpty()) {
        ImprimeContratoObservacao(n, chamada);
    } else if (parametros.field(u"PERCENTUAL_BASE"_s).asFloat() == 0) {
        n.impressora.Imp(54, 1, QString::fromUtf8(kCabecalhoResumo));
        n.estado.linha = 54;
        ImprimeResumoIcms(n.impressora, n.estado, n.AbreResumo(), kResumoLinha);
        // The summary leaves the line on its last row (or its heading): the page line goes under
        // it, never over a CFOP and its base.
        if (paginasNota > 1) ++n.estado.linha;
    }
    if (paginasNota > 1)
        n.impressora.Imp(n.estado.linha, 2, u"Folha "_s + DoisDigitos(paginasNota) + u" / "_s + DoisDigitos(paginasNota));
    ++n.estado.linha;
    ImprimeClassificacoes(n.impressora,
                          ClassificacoesNota(chamada.banco, EtiquetaPrograma::Prg7592,
                                             nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat()),
                          GradeNcm{{n.estado.linha, n.estado.linha + 1}, {1, 18, 34, 50}});
    n.Imprime(kCanhoto);
}

} // namespace

void ImpressaoNotaSaidaQuiravel(invoicing::TF_Nota_Faturada& notas)
{
    Chamada chamada;
    ImprimeNotas(notas, kLeiaute, [&](NotaImpressa& n) { CorpoQuiravel(n, chamada); });
}

void impressao_nota_saida_quiravel(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaQuiravel(notas); }

} // namespace tulva::layouts::outgoing_notes
