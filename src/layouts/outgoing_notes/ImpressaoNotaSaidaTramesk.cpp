// Tramesk's pre-printed outgoing note: a job per note on its billing type's port under its stored
// number, continuation pages with their carry lines and starred boxes, the NCM line and list, the
// ICMS summary and the computed pauta, and the recording with the parameters' series.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaTramesk.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PautaFiscal.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts::outgoing_notes {

namespace {

using namespace Qt::StringLiterals;

const char* const kValor = "###,###,##0.00";
const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// The order's body text, carriage returns taken out, its first 85 characters.
const char* const kSqlCorpoPedido = R"(/*PRG#6197*/
    SELECT substr(replace(p.observacao_corpo_nota, chr(13), ''), 1, 85) AS observacao
      FROM tulva_ven.pedido p JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido
     WHERE n.sequencial_nota_saida = :Sequencial_Nota_Saida)";
const char* const kSqlContrato = R"(/*PRG#6197*/
    SELECT tulva_pcp.numero_contrato(n.sequencial_nota_saida) AS numero_contrato
      FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = :seq_nota_saida)";
const char* const kSqlObservacaoPedido = R"(/*PRG#6197*/
    SELECT replace(observacao_nota, chr(13), '') AS observacao FROM tulva_ven.pedido WHERE sequencial_pedido = :sequencial)";

QString Campo(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asString(); }
QString DoisDigitos(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The brand is left out for the species "NS" and "NA" and the categories 99 and 150.
bool imprimeMarca(const Contexto& x)
{
    const QString especie = x.linha.field(u"ESPECIE"_s).asString();
    const QString categoria = x.linha.field(u"CATEGORIA_PEDIDO_NOTA"_s).asString();
    return especie != u"NS" && especie != u"NA" && categoria != u"99" && categoria != u"150";
}

const Bloco kNumero = {
    {4, 106, padrao,    literal("XX")},
    {4, 144, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalho = {
    {9,  2,   comp17, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  49,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {12, 2,   padrao, campo("NOME_CLIENTE")},
    {12, 104, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {12, 148, padrao, campo("DATA_EMISSAO")},
    {14, 4,   padrao, campo("ENDERECO_CLIENTE")},
    {14, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {14, 124, padrao, campo("CEP_CLIENTE")},
    {14, 148, padrao, campo("DATA_SAIDA")},
    {16, 4,   padrao, campo("CIDADE_CLIENTE")},
    {16, 66,  padrao, campo("FONE_CLIENTE")},
    {16, 95,  padrao, campo("UF_CLIENTE")},
    {16, 106, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {17, 10,  padrao, texto("SELO")},
};

// A continued page's header: without the seal line.
const Bloco kCabecalhoContinuacao = kCabecalho.trocando({
    {17, 10, padrao, {}},
});

const Bloco kProduto = {
    {item, 2,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 12,  padrao, campo("DESCRICAO", corte(40))},
    {item, 58,  padrao, mascara("PESO_LIQUIDO", "#####.00", retRec(7))},
    {item, 70,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 75,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 81,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 87,  padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 100, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 120, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 136, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
};

// A text row without a body text: a discount or the seal, with its amount when above 0.
const Bloco kTexto = {
    {item, 12,  padrao, campo("DESCRICAO", corte(40))},
    {item, 120, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

const Bloco kTotais = {
    {39, 12,  padrao, mascara("BASE_ICMS", kValor)},
    {39, 44,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {39, 80,  padrao, literal("0,00")},
    {39, 110, padrao, literal("0,00")},
    {39, 138, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {41, 12,  padrao, texto("FRETE")},   // FreteImpresso
    {41, 44,  padrao, literal("0,00")},
    {41, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {41, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {41, 138, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {44, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {44, 99,  padrao, campo("TIPO_FRETE")},
    {44, 102, comp12, campo("PLACA_VEICULO")},
    {44, 128, padrao, campo("CGC_TRANSPORTADORA")},
    {46, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {46, 82,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {46, 120, padrao, campo("UF_TRANSPORTADORA")},
    {46, 128, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

const Bloco kVolumes = {
    {38, 40,  padrao, campo("OBSERVACOES")},
    {48, 12,  padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {48, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {48, 50,  padrao, quando(imprimeMarca, campo("MARCA"))},
    {48, 116, padrao, mascara("PESO_BRUTO", "###.00")},
    {48, 142, padrao, mascara("PESO_LIQUIDO", "###.00")},
    {49, 30,  padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

// The ICMS summary's row.
const Bloco kResumo = {
    {item, 2,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 11, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 24, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 49, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 66, padrao, mascara("ALIQUOTA", "##0.00")},
};

// The stub, on every page.
const Bloco kCanhoto = {
    {61, 30,  padrao,    texto("CLIENTE")},
    {61, 95,  padrao,    literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {62, 30,  padrao,    texto("LOCAL_ENTREGA")},
    {62, 144, expandido, numeroFormulario("000000")},
};

// A page that goes on: the authorisation text, the total boxes filled with stars and the page
// line (FOLHA the page ending, FOLHAS the note's pages).
const Bloco kContinuacaoPagina = {
    {36, 12,  padrao, literal(kAutorizacao)},
    {39, 12,  padrao, literal("******")},
    {39, 44,  padrao, literal("******")},
    {39, 80,  padrao, literal("******")},
    {39, 110, padrao, literal("******")},
    {39, 138, padrao, literal("******")},
    {41, 12,  padrao, literal("******")},
    {41, 44,  padrao, literal("******")},
    {41, 80,  padrao, literal("******")},
    {41, 110, padrao, literal("******")},
    {41, 138, padrao, literal("******")},
    {44, 2,   padrao, literal("****************")},
    {44, 98,  padrao, literal("**")},
    {44, 102, padrao, literal("********")},
    {44, 128, padrao, literal("********")},
    {46, 2,   padrao, literal("****************")},
    {46, 82,  padrao, literal("****************")},
    {46, 120, padrao, literal("***")},
    {46, 128, padrao, literal("*********")},
    {48, 12,  padrao, literal("***")},
    {48, 20,  padrao, literal("*****")},
    {48, 116, padrao, literal("*******")},
    {48, 142, padrao, literal("*******")},
    {56, 2,   padrao, literal("Folha ") + texto("FOLHA") + literal(" / ") + texto("FOLHAS") + literal(" - Continua...")},
};

const LinhaTransporte kATransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28};
const LinhaTransporte kDeTransporte = {"DE TRANSPORTE .....  ", kValor, 10};

// Pages of 14 rows from line 19 (the first row on 20), 13 once a page began with "DE TRANSPORTE",
// which prints only once the carried total is above 0.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 14,
    .linhaInicial = 19,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kContinuacaoPagina,
    .todaPagina = &kCanhoto,
};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {66, 166, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, false, false},
    .dialogo = Dialogo::Nenhum,
    .numeracao = Numeracao::Armazenada,
    .gravacao = Gravacao::SerieInformada,
    .etiquetaSerie = EtiquetaPrograma::Prg6197,
    .gravaPrevia = true,
    .gravaImpressa = true,
    .portaFaturamento = true,
};

// The statements of one call, prepared once for all its notes.
struct Chamada {
    platform::Connection& banco = frame::Data_Base();
    std::unique_ptr<platform::Statement> corpoPedido = banco.prepare(QString::fromUtf8(kSqlCorpoPedido));
    std::unique_ptr<platform::Statement> contrato = banco.prepare(QString::fromUtf8(kSqlContrato));
    std::unique_ptr<platform::Statement> observacaoPedido = banco.prepare(QString::fromUtf8(kSqlObservacaoPedido));
    std::optional<double> tabelaPauta = TabelaPauta(banco, EtiquetaPrograma::Prg6197);
};

// The items on their pages; returns the pages the note takes (the kit's dry run over its rows).
int ImprimeItens(NotaImpressa& n, platform::Query& itens)
{
    std::vector<LinhaContada> linhas;
    for (itens.first(); !itens.eof(); itens.next()) linhas.push_back({1, itens.field(u"TOTAL_ITEM"_s).asFloat()});
    const int paginas = ContaPaginas(kContinuacao, linhas);
    n.estado.textos.insert(u"FOLHAS"_s, DoisDigitos(paginas));
    int pagina = 0;
    const auto imprime = [&](const Bloco& b) {
        if (&b == kContinuacao.preenchimento) n.estado.textos.insert(u"FOLHA"_s, DoisDigitos(++pagina));
        n.Imprime(b);
    };
    const auto cabecalho = [&] {
        n.Imprime(kNumero);
        n.Imprime(kCabecalhoContinuacao);
    };
    PaginasNota folhas(kContinuacao, n.estado, {&n.impressora, imprime, cabecalho});
    for (itens.first(); !itens.eof(); itens.next()) {
        folhas.Linha();
        folhas.Conta(1, itens.field(u"TOTAL_ITEM"_s).asFloat());
        // A text row's body text moves only the line: the page counts the row once.
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) n.Imprime(kProduto, itens);
        else if (!itens.field(u"OBSERVACAO_CORPO"_s).isNull())
            ImprimeTextoLinhas(n.impressora, n.estado, Campo(itens, "OBSERVACAO_CORPO"), 2);
        else n.Imprime(kTexto, itens);
    }
    return paginas;
}

// The ICMS summary and the computed pauta, for a recipient with a state.
void ImprimeResumoEPauta(NotaImpressa& n, Chamada& chamada, platform::Query& itens, int paginas)
{
    const double notaSaida = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat();
    if (n.notas.Q_Parametros->field(u"PERCENTUAL_BASE"_s).asFloat() == 0) {
        n.impressora.Imp(50, 2, u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"_s);
        n.estado.linha = 50;
        ImprimeResumoIcms(n.impressora, n.estado, n.AbreResumo(), kResumo);
    }
    GradePautaCalculada grade;
    grade.linhaCabecalho = n.estado.linha == 52 ? 53 : 52;
    grade.ultimaLinha = paginas <= 1 ? 56 : 55;
    if (chamada.tabelaPauta) {
        const QHash<double, double> precos = PrecosPauta(chamada.banco, EtiquetaPrograma::Prg6197, notaSaida, *chamada.tabelaPauta);
        const QHash<double, ReducaoPauta> reducoes = ReducoesPauta(chamada.banco, EtiquetaPrograma::Prg6197, notaSaida);
        ImprimePautaCalculada(n.impressora, itens, precos, reducoes, grade);
    }
    n.estado.linha = 56;
}

// For a recipient without a state: the contract and the order's note text in three pieces of 73.
void ImprimeSemEstado(NotaImpressa& n, Chamada& chamada)
{
    n.estado.linha = 50;
    const QVariant chave = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    const platform::Result contrato = chamada.contrato->exec({{u"seq_nota_saida"_s, chave}});
    if (contrato.rowCount() > 0) n.impressora.Imp(49, 60, contrato.value(0, 0).toString());
    const platform::Result texto =
        chamada.observacaoPedido->exec({{u"sequencial"_s, n.nota.field(u"SEQUENCIAL_PEDIDO"_s).value()}});
    if (texto.rowCount() > 0) {
        const QString t = texto.value(0, 0).toString();
        for (int k = 0; k < 3; ++k)
            if (k == 0 || t.size() > 73 * k) n.impressora.Imp(50 + k, 2, t.mid(73 * k, 73));
    }
    n.estado.linha = 58;
}

void Corpo(NotaImpressa& n, Chamada& chamada)
{
    const platform::Query& nota = n.nota;
    n.estado.textos.insert(u"SELO"_s, LinhaSeloFiscal(n.notas, nota));
    n.estado.textos.insert(u"CLIENTE"_s, (u"Cliente: "_s + Campo(nota, "NOME_CLIENTE")).left(60));
    if (!nota.field(u"FILIAL_LOCAL_ENTREGA"_s).isNull())
        n.estado.textos.insert(u"LOCAL_ENTREGA"_s,
                               frame::RemoveAcentos((u"Local de Entrega: "_s + Campo(nota, "FILIAL_LOCAL_ENTREGA")).left(70)));
    n.Imprime(kNumero);
    n.Imprime(kCabecalho);
    const double notaSaida = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat();
    const QStringList classificacoes = ClassificacoesNota(chamada.banco, EtiquetaPrograma::Prg6197, notaSaida);

    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Frig);
    const int paginas = ImprimeItens(n, itens);

    // The NCM line below the last row; the ICMS groups' texts from 34, the order's body text from
    // 36, each starting below what is above it on a full last page.
    ++n.estado.linha;
    QStringList ncms;
    for (const QString& c : classificacoes) ncms << c.mid(c.lastIndexOf(u'-') + 1);
    n.impressora.Imp(n.estado.linha, 2, u"NCM: "_s + ncms.join(u" / "_s));
    n.estado.linha = std::max(34, n.estado.linha + 1);
    platform::Query& observacoes = n.AbreObservacoes();
    if (nota.field(u"TOTAL_PRODUTOS"_s).asFloat() != nota.field(u"BASE_ICMS"_s).asFloat())
        for (observacoes.first(); !observacoes.eof(); observacoes.next())
            ImprimeObservacao(n.impressora, n.estado, Campo(observacoes, "OBSERVACAO"), 143, 2);
    // An error of the order's body text leaves it out and the note goes on.
    try {
        const platform::Result corpo = chamada.corpoPedido->exec({{u"Sequencial_Nota_Saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
        if (corpo.rowCount() > 0) {
            n.estado.linha = std::max(36, n.estado.linha);
            for (int i = 0; i < corpo.rowCount(); ++i) ImprimeObservacao(n.impressora, n.estado, corpo.value(i, 0).toString(), 143, 2);
        }
    } catch (const platform::Error&) {
    }
    if (paginas > 1) n.impressora.Imp(36, 88, QString::fromUtf8(kAutorizacao));

    const platform::Query& parametros = n.AbreParametros();
    const platform::Query& frete = n.AbreFrete(itens.isEmpty() ? QString() : Campo(itens, "TIPO_FRETE"));
    n.estado.textos.insert(u"FRETE"_s,
                           FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(),
                                         nota.field(u"FRETE"_s).asFloat(), QString::fromUtf8(kValor)));
    n.Imprime(kTotais);
    n.Imprime(kTransportador);
    n.Imprime(kVolumes);

    if (!Campo(nota, "UF_CLIENTE").isEmpty()) ImprimeResumoEPauta(n, chamada, itens, paginas);
    else ImprimeSemEstado(n, chamada);
    if (paginas > 1) n.impressora.Imp(n.estado.linha, 2, u"Folha "_s + DoisDigitos(paginas) + u" / "_s + DoisDigitos(paginas));
    ++n.estado.linha;
    ImprimeClassificacoes(n.impressora, classificacoes, GradeNcm{{n.estado.linha, n.estado.linha + 1}, {2, 18, 34, 50}});
    n.Imprime(kCanhoto);
}

} // namespace

void ImpressaoNotaSaidaTramesk(invoicing::TF_Nota_Faturada& notas)
{
    Chamada chamada;
    ImprimeNotas(notas, kLeiaute, [&](NotaImpressa& n) { Corpo(n, chamada); });
}

void impressao_nota_saida_tramesk(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaTramesk(notas); }

} // namespace tulva::layouts::outgoing_notes
