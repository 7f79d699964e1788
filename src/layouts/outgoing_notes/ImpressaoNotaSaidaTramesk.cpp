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
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts::outgoing_notes {

namespace {

using namespace Qt::StringLiterals;

const char* const kValor = "###,###,##0.00";
const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// The order's body text, carriage returns taken out, its first characters (%2).
const char* const kSqlCorpoPedido = R"(%1
    SELECT substr(replace(p.observacao_corpo_nota, chr(13), ''), 1, %2) AS observacao
      FROM tulva_ven.pedido p JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido
     WHERE n.sequencial_nota_saida = :Sequencial_Nota_Saida)";
const char* const kSqlContrato = R"(%1
    SELECT tulva_pcp.numero_contrato(n.sequencial_nota_saida) AS numero_contrato
      FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = :seq_nota_saida)";
const char* const kSqlObservacaoPedido = R"(%1
    SELECT replace(observacao_nota, chr(13), '') AS observacao FROM tulva_ven.pedido WHERE sequencial_pedido = :sequencial)";

// The exchange rate of the order's containers: the currency of the sales order their invoice
// covers and the container's rate (the first container's, for an order in several).
const char* const kSqlCotacao = R"(%1
    SELECT 'COTACAO ' || m.descricao || ' R$' AS desc_cotacao, c.valor_taxa_cambio AS valor_cotacao
      FROM tulva_ven.container_produto cp
      JOIN tulva_ven.container c ON c.id_container = cp.id_container
      JOIN tulva_ven.invoice i ON i.id_invoice = c.id_invoice
      JOIN tulva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
      JOIN tulva_fin.indice m ON m.codigo_indice = o.codigo_moeda
     WHERE c.sequencial_pedido = :sequencial_pedido
     ORDER BY c.id_container, cp.id_container_produto)";

// The company-6 form's ICMS groups' texts: those of the browser's two statements (%2: the order's
// customer, for a romaneio with marchant or distributed orders; else the note's), cut to 150, a
// text of the Decree 49.113 regime only for a customer under it.
const char* const kSqlObservacaoRegime = R"(/*PRG#6811*/
    SELECT DISTINCT substr(replace(g.observacao, chr(13), ''), 1, 150) AS observacao
      FROM tulva_mat.nota_saida n
      JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = %1
      JOIN tulva_mat.estado uf ON uf.uf = cl.uf
      JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      JOIN tulva_ven.item_grupo_icms g ON g.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
                                      AND g.sequencial_grupo_icms = pr.sequencial_grupo_icms
                                      AND g.codigo_regiao_uf = uf.codigo_regiao_uf
     WHERE n.sequencial_nota_saida = :sequencial_nota_saida
       AND ((g.regime_ricms_decreto_49113 = 1 AND cl.regime_ricms_decreto_49113 = 1) OR g.regime_ricms_decreto_49113 = 0)
     ORDER BY 1)";

// The company-6 form's due dates: each due date of the note's titles once, in date order, with
// the number of the last title row that has it among the note's title rows numbered in date
// order (a note without titles: one row without a date).
const char* const kSqlVencimentos = R"(/*PRG#6811*/
    SELECT data_vencimento, max(linha) AS num
      FROM (SELECT CAST(tr.data_vencimento AS date) AS data_vencimento,
                   row_number() OVER (ORDER BY tr.data_vencimento, tr.sequencial_titulo_receber) AS linha
              FROM tulva_mat.nota_saida ns
              LEFT JOIN tulva_fin.relacionamento_titulo_receber rtr ON rtr.sequencial_nota_saida = ns.sequencial_nota_saida
              LEFT JOIN tulva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rtr.sequencial_titulo_receber
             WHERE ns.codigo_empresa = :codigo_empresa AND ns.sequencial_nota_saida = :sequencial_nota_saida) t
     GROUP BY data_vencimento
     ORDER BY data_vencimento NULLS LAST)";

// The seal line of a load whose seal is ".", which the company-6 form leaves out.
const char* const kLacreVazio = "NUMERO DO LACRE..........:  .";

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
    .etiquetaPortaGravacao = EtiquetaPrograma::Prg6197,
};

// The company-6 form: Tramesk's tables with these places moved, no seal line and no
// authorisation text, the product rows without the weight and with the IPI rate and value.
const Bloco kNumero6 = kNumero.movendo({{4, 106, 4, 108}});

const Bloco kCabecalho6 = kCabecalhoContinuacao.movendo({
    {9, 2, 9, 5}, {9, 49, 9, 50}, {12, 2, 12, 5}, {12, 104, 12, 105}, {14, 4, 14, 5}, {16, 4, 16, 5}, {16, 95, 16, 96},
});

const Bloco kProduto6 = kProduto
    .movendo({{item, 2, item, 6}, {item, 12, item, 22}, {item, 70, item, 63}, {item, 75, item, 67}, {item, 81, item, 75},
              {item, 87, item, 82}, {item, 100, item, 97}, {item, 120, item, 112}, {item, 136, item, 135}})
    .trocando({
        {item, 58,  padrao, {}},
        {item, 135, padrao, mascara("ALIQUOTA_ICMS", "#0")},
        {item, 142, padrao, mascara("ALIQUOTA_IPI", "#0")},
        {item, 150, padrao, mascara("VALOR_IPI", kValor)},
    });

const Bloco kTransportador6 = kTransportador.movendo({
    {44, 2, 44, 4}, {44, 99, 44, 100}, {44, 102, 44, 104}, {46, 2, 46, 4}, {46, 82, 46, 84}, {46, 120, 46, 122},
});

const Bloco kVolumes6 = kVolumes.movendo({{48, 20, 48, 22}, {48, 50, 48, 52}, {48, 116, 48, 118}, {48, 142, 48, 144}, {49, 30, 50, 30}});

const Bloco kCanhoto6 = kCanhoto.movendo({{61, 30, 61, 31}, {61, 95, 61, 96}, {62, 30, 62, 31}, {62, 144, 62, 142}});

const Bloco kContinuacaoPagina6 = kContinuacaoPagina
    .movendo({{44, 2, 44, 4}, {44, 98, 44, 100}, {44, 102, 44, 104}, {46, 2, 46, 4}, {46, 82, 46, 84}, {46, 120, 46, 122},
              {48, 20, 48, 22}, {48, 116, 48, 118}, {48, 142, 48, 144}, {56, 2, 56, 3}})
    .trocando({{36, 12, padrao, {}}});

// Pages of 15 rows, 14 under "DE TRANSPORTE".
const DescricaoContinuacao kContinuacao6 = [] {
    DescricaoContinuacao d = kContinuacao;
    d.capacidade = 15;
    d.preenchimento = &kContinuacaoPagina6;
    d.todaPagina = &kCanhoto6;
    return d;
}();

// The printer dialog once before the first note (cancelled: the call ends with nothing done),
// then a job per note through the print system.
const DescricaoLeiaute kLeiaute6 = [] {
    DescricaoLeiaute l = kLeiaute;
    l.geometria.gerenciador = true;
    l.trabalho = Trabalho::PorNotaAposDialogo;
    l.dialogo = Dialogo::PrintDialog;
    l.cancelamento = Cancelamento::Aborta;
    l.etiquetaSerie = EtiquetaPrograma::Prg6811;
    l.etiquetaPortaGravacao = EtiquetaPrograma::Prg6811;
    l.portaFaturamento = false;
    return l;
}();

// TrameskCP's form: Tramesk's tables lower on the page (the header 5 lines, the totals, carrier
// and volumes 3), the district at 79, the item columns out to 156, the stub on 63 and 64 ("Total:"
// on the last page, "Valor Total:" on those that go on).
const Bloco kNumeroCP = kNumero.movendo({{4, 106, 8, 102}});
const Bloco kCabecalhoCP = kCabecalho.deslocando(5).movendo({{19, 90, 19, 79}});
const Bloco kCabecalhoContinuacaoCP = kCabecalhoContinuacao.deslocando(5).movendo({{19, 90, 19, 79}});

const Bloco kProdutoCP = kProduto.movendo({
    {item, 58, item, 72}, {item, 70, item, 83}, {item, 75, item, 88}, {item, 81, item, 94}, {item, 87, item, 99},
    {item, 100, item, 119}, {item, 120, item, 145}, {item, 136, item, 156},
});

const Bloco kTotaisCP = kTotais.deslocando(3);
const Bloco kTransportadorCP = kTransportador.deslocando(3);
const Bloco kVolumesCP = kVolumes.deslocando(3).movendo({{41, 40, 38, 40}});

const Bloco kCanhotoContinuacaoCP = kCanhoto.movendo({{61, 30, 63, 63}, {61, 95, 63, 115}, {62, 30, 64, 30}, {62, 144, 63, 144}});
const Bloco kCanhotoCP = kCanhotoContinuacaoCP.trocando({
    {63, 115, padrao, literal("Total: ") + mascara("VALOR_TOTAL", kValor)},
});

const Bloco kContinuacaoPaginaCP = kContinuacaoPagina.deslocando(3).movendo({{59, 2, 52, 2}});

// Pages of 13 rows from line 24 (the first row on 25), 12 under "DE TRANSPORTE".
const DescricaoContinuacao kContinuacaoCP = [] {
    DescricaoContinuacao d = kContinuacao;
    d.capacidade = 13;
    d.linhaInicial = 24;
    d.preenchimento = &kContinuacaoPaginaCP;
    d.todaPagina = &kCanhotoContinuacaoCP;
    return d;
}();

// The billing type's port, then Setup on each note's job: what is chosen there stands (a dialog
// not confirmed: the note neither printed nor recorded, the next asks again). A preview chosen
// there keeps its print button: the note is recorded once its job left, printed from the
// preview included.
const DescricaoLeiaute kLeiauteCP = [] {
    DescricaoLeiaute l = kLeiaute;
    l.geometria.gerenciador = true;
    l.dialogo = Dialogo::Setup;
    l.cancelamento = Cancelamento::PulaNota;
    l.previaImprime = true;
    l.etiquetaSerie = EtiquetaPrograma::Prg6721;
    l.etiquetaPortaGravacao = EtiquetaPrograma::Prg6721;
    return l;
}();

struct Posicao {
    int linha = 0;
    int coluna = 0;
};

// What a Tramesk form is: its tables and the places and rules of its steps.
struct Forma {
    EtiquetaPrograma etiqueta;
    const DescricaoLeiaute& leiaute;
    const DescricaoContinuacao& continuacao;
    const Bloco& numero;
    const Bloco& cabecalho;
    const Bloco& cabecalhoContinuacao;
    const Bloco& produto;
    const Bloco& transportador;
    const Bloco& volumes;
    const Bloco& canhoto;      // the last page's stub
    const Bloco& totais;
    int corteCliente;          // "Cliente: " and the name cut to
    bool tiraLacreVazio;       // the seal line of a "." seal left out of the rows
    int colunaTexto;           // text rows' body texts, observations
    int larguraObservacao;
    int linhaObservacoes;      // the ICMS groups' texts from here (or below the NCM line)
    bool observacoesRegime;    // the form's own texts (printed whatever the base); else the browser's
    bool observacoesSempre;    // the browser's texts whatever the base
    int corteCorpoPedido;
    int linhaCorpoPedido;
    std::optional<Posicao> autorizacao;
    Posicao cabecalhoResumo;
    int linhaPauta;            // the pauta's heading line (the next when the summary ended on it)
    int ultimaLinhaPauta;      // a note of one page (one less on more)
    int ultimaLinhaPautaVarias;
    bool vencimentos;
    bool linhasFirma;          // "NS" of category 99: the firm's lines of the settings, no pauta
    int linhaSemEstado;
    Posicao contrato;
    int pedacosObservacaoPedido;
    int linhaObservacaoPedido;
    Posicao cotacao;
    int linhaFimComEstado;
    int linhaFimSemEstado;
    std::optional<Posicao> folha; // none: the current line, column 2
    int colunaNcm;
    bool ncmNaLinhaSeguinte;   // the NCM list from the line after the current one, else on it
};

const Forma kTramesk = {
    .etiqueta = EtiquetaPrograma::Prg6197, .leiaute = kLeiaute, .continuacao = kContinuacao,
    .numero = kNumero, .cabecalho = kCabecalho, .cabecalhoContinuacao = kCabecalhoContinuacao, .produto = kProduto,
    .transportador = kTransportador, .volumes = kVolumes, .canhoto = kCanhoto, .totais = kTotais, .corteCliente = 60,
    .tiraLacreVazio = false, .colunaTexto = 2, .larguraObservacao = 143, .linhaObservacoes = 34, .observacoesRegime = false,
    .observacoesSempre = false, .corteCorpoPedido = 85, .linhaCorpoPedido = 36, .autorizacao = Posicao{36, 88},
    .cabecalhoResumo = {50, 2}, .linhaPauta = 52, .ultimaLinhaPauta = 56, .ultimaLinhaPautaVarias = 55, .vencimentos = false,
    .linhasFirma = false, .linhaSemEstado = 50, .contrato = {49, 60}, .pedacosObservacaoPedido = 3, .linhaObservacaoPedido = 50,
    .cotacao = {53, 2}, .linhaFimComEstado = 56, .linhaFimSemEstado = 58, .folha = std::nullopt, .colunaNcm = 2,
    .ncmNaLinhaSeguinte = true,
};

// The due dates go on line 56 whatever the pages, so the pauta ends on 55 on one page too.
const Forma kEmpresa6 = {
    .etiqueta = EtiquetaPrograma::Prg6811, .leiaute = kLeiaute6, .continuacao = kContinuacao6,
    .numero = kNumero6, .cabecalho = kCabecalho6, .cabecalhoContinuacao = kCabecalho6, .produto = kProduto6,
    .transportador = kTransportador6, .volumes = kVolumes6, .canhoto = kCanhoto6, .totais = kTotais, .corteCliente = 60,
    .tiraLacreVazio = true, .colunaTexto = 3, .larguraObservacao = 150, .linhaObservacoes = 36, .observacoesRegime = true,
    .observacoesSempre = true, .corteCorpoPedido = 140, .linhaCorpoPedido = 37, .autorizacao = std::nullopt,
    .cabecalhoResumo = {51, 3}, .linhaPauta = 52, .ultimaLinhaPauta = 55, .ultimaLinhaPautaVarias = 55, .vencimentos = true,
    .linhasFirma = false, .linhaSemEstado = 51, .contrato = {50, 60}, .pedacosObservacaoPedido = 2, .linhaObservacaoPedido = 51,
    .cotacao = {53, 2}, .linhaFimComEstado = 56, .linhaFimSemEstado = 56, .folha = Posicao{56, 45}, .colunaNcm = 3,
    .ncmNaLinhaSeguinte = true,
};

const Forma kTrameskCP = {
    .etiqueta = EtiquetaPrograma::Prg6721, .leiaute = kLeiauteCP, .continuacao = kContinuacaoCP,
    .numero = kNumeroCP, .cabecalho = kCabecalhoCP, .cabecalhoContinuacao = kCabecalhoContinuacaoCP, .produto = kProdutoCP,
    .transportador = kTransportadorCP, .volumes = kVolumesCP, .canhoto = kCanhotoCP, .totais = kTotaisCP, .corteCliente = 50,
    .tiraLacreVazio = false, .colunaTexto = 3, .larguraObservacao = 143, .linhaObservacoes = 37, .observacoesRegime = false,
    .observacoesSempre = true, .corteCorpoPedido = 85, .linhaCorpoPedido = 39, .autorizacao = Posicao{39, 88},
    .cabecalhoResumo = {53, 2}, .linhaPauta = 55, .ultimaLinhaPauta = 60, .ultimaLinhaPautaVarias = 59, .vencimentos = false,
    .linhasFirma = true, .linhaSemEstado = 53, .contrato = {52, 60}, .pedacosObservacaoPedido = 7, .linhaObservacaoPedido = 53,
    .cotacao = {55, 2}, .linhaFimComEstado = 60, .linhaFimSemEstado = 60, .folha = Posicao{52, 2}, .colunaNcm = 2,
    .ncmNaLinhaSeguinte = false,
};

// The statements of one call, prepared once for all its notes, under the form's tag.
struct Chamada {
    explicit Chamada(const Forma& f) : forma(f) {}
    const Forma& forma;
    platform::Connection& banco = frame::Data_Base();
    const QString etiqueta = Etiqueta(forma.etiqueta);
    std::unique_ptr<platform::Statement> corpoPedido =
        banco.prepare(QString::fromUtf8(kSqlCorpoPedido).arg(etiqueta).arg(forma.corteCorpoPedido));
    std::unique_ptr<platform::Statement> contrato = banco.prepare(QString::fromUtf8(kSqlContrato).arg(etiqueta));
    std::unique_ptr<platform::Statement> observacaoPedido = banco.prepare(QString::fromUtf8(kSqlObservacaoPedido).arg(etiqueta));
    std::unique_ptr<platform::Statement> cotacao = banco.prepare(QString::fromUtf8(kSqlCotacao).arg(etiqueta));
    std::unique_ptr<platform::Statement> vencimentos =
        forma.vencimentos ? banco.prepare(QString::fromUtf8(kSqlVencimentos)) : nullptr;
    std::optional<double> tabelaPauta = TabelaPauta(banco, forma.etiqueta);
};

bool LacreVazio(const Forma& f, const platform::Dataset& itens)
{
    return f.tiraLacreVazio && itens.field(u"CODIGO_PRODUTO"_s).isNull()
           && itens.field(u"DESCRICAO"_s).asString() == QLatin1StringView(kLacreVazio);
}

// The items on their pages; returns the pages the note takes (the kit's dry run over its rows).
int ImprimeItens(NotaImpressa& n, platform::Query& itens, const Forma& f)
{
    std::vector<LinhaContada> linhas;
    for (itens.first(); !itens.eof(); itens.next())
        if (!LacreVazio(f, itens)) linhas.push_back({1, itens.field(u"TOTAL_ITEM"_s).asFloat()});
    const int paginas = ContaPaginas(f.continuacao, linhas);
    n.estado.textos.insert(u"FOLHAS"_s, DoisDigitos(paginas));
    int pagina = 0;
    const auto imprime = [&](const Bloco& b) {
        if (&b == f.continuacao.preenchimento) n.estado.textos.insert(u"FOLHA"_s, DoisDigitos(++pagina));
        n.Imprime(b);
    };
    const auto cabecalho = [&] {
        n.Imprime(f.numero);
        n.Imprime(f.cabecalhoContinuacao);
    };
    PaginasNota folhas(f.continuacao, n.estado, {&n.impressora, imprime, cabecalho});
    for (itens.first(); !itens.eof(); itens.next()) {
        if (LacreVazio(f, itens)) continue;
        folhas.Linha();
        folhas.Conta(1, itens.field(u"TOTAL_ITEM"_s).asFloat());
        // A text row's body text moves only the line: the page counts the row once.
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) n.Imprime(f.produto, itens);
        else if (!itens.field(u"OBSERVACAO_CORPO"_s).isNull())
            ImprimeTextoLinhas(n.impressora, n.estado, Campo(itens, "OBSERVACAO_CORPO"), f.colunaTexto);
        else n.Imprime(kTexto, itens);
    }
    return paginas;
}

// The company-6 form's due dates at (56, 5): the label, then the first date alone when its
// number is at most 1, else every date after " / ".
void ImprimeVencimentos(NotaImpressa& n, Chamada& chamada)
{
    const platform::Result r = chamada.vencimentos->exec({{u"codigo_empresa"_s, n.nota.field(u"CODIGO_EMPRESA"_s).value()},
                                                          {u"sequencial_nota_saida"_s, n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    const auto data = [&](int i) { return r.value(i, 0).toDate().toString(u"dd/MM/yyyy"_s); };
    QString texto = u"Data Vencimento: "_s;
    if (r.rowCount() > 0 && r.value(0, 1).toDouble() <= 1) texto += data(0);
    else
        for (int i = 0; i < r.rowCount(); ++i) texto += u" / "_s + data(i);
    n.estado.linha = 56;
    n.impressora.Imp(56, 5, texto.left(60));
}

// The ICMS summary and the computed pauta, for a recipient with a state.
void ImprimeResumoEPauta(NotaImpressa& n, Chamada& chamada, platform::Query& itens, int paginas)
{
    const Forma& f = chamada.forma;
    const double notaSaida = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat();
    if (n.notas.Q_Parametros->field(u"PERCENTUAL_BASE"_s).asFloat() == 0) {
        n.impressora.Imp(f.cabecalhoResumo.linha, f.cabecalhoResumo.coluna,
                         u"Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"_s);
        n.estado.linha = f.cabecalhoResumo.linha;
        ImprimeResumoIcms(n.impressora, n.estado, n.AbreResumo(), kResumo);
    }
    if (f.linhasFirma && Campo(n.nota, "ESPECIE") == u"NS" && n.nota.field(u"CATEGORIA_PEDIDO_NOTA"_s).asFloat() == 99) {
        // The firm's new registration and address in place of the pauta.
        for (const QString& chave : {u"inscricao_estadual"_s, u"endereco"_s, u"bairro_cidade_uf_cep"_s}) {
            ++n.estado.linha;
            const QString linha = platform::setting(u"nota_saida_trameskcp/"_s + chave);
            if (!linha.isEmpty()) n.impressora.Imp(n.estado.linha, 2, linha);
        }
        n.estado.linha = f.linhaFimComEstado;
        return;
    }
    GradePautaCalculada grade;
    grade.linhaCabecalho = n.estado.linha == f.linhaPauta ? f.linhaPauta + 1 : f.linhaPauta;
    grade.ultimaLinha = paginas <= 1 ? f.ultimaLinhaPauta : f.ultimaLinhaPautaVarias;
    if (chamada.tabelaPauta) {
        const QHash<double, double> precos = PrecosPauta(chamada.banco, f.etiqueta, notaSaida, *chamada.tabelaPauta);
        const QHash<double, ReducaoPauta> reducoes = ReducoesPauta(chamada.banco, f.etiqueta, notaSaida);
        ImprimePautaCalculada(n.impressora, itens, precos, reducoes, grade);
    }
    if (f.vencimentos) ImprimeVencimentos(n, chamada);
    n.estado.linha = f.linhaFimComEstado;
}

// For a recipient without a state: the contract, the order's note text in pieces of 73 and the
// exchange rate.
void ImprimeSemEstado(NotaImpressa& n, Chamada& chamada)
{
    const Forma& f = chamada.forma;
    n.estado.linha = f.linhaSemEstado;
    const QVariant chave = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    const platform::Result contrato = chamada.contrato->exec({{u"seq_nota_saida"_s, chave}});
    if (contrato.rowCount() > 0) n.impressora.Imp(f.contrato.linha, f.contrato.coluna, contrato.value(0, 0).toString());
    const platform::Result texto =
        chamada.observacaoPedido->exec({{u"sequencial"_s, n.nota.field(u"SEQUENCIAL_PEDIDO"_s).value()}});
    if (texto.rowCount() > 0) {
        const QString t = texto.value(0, 0).toString();
        for (int k = 0; k < f.pedacosObservacaoPedido; ++k)
            if (k == 0 || t.size() > 73 * k) n.impressora.Imp(f.linhaObservacaoPedido + k, 2, t.mid(73 * k, 73));
    }
    // The exchange rate goes after the pieces: on a line a piece took, the rate's text stands.
    const platform::Result cotacao = chamada.cotacao->exec({{u"sequencial_pedido"_s, n.nota.field(u"SEQUENCIAL_PEDIDO"_s).value()}});
    if (cotacao.rowCount() > 0)
        n.impressora.Imp(f.cotacao.linha, f.cotacao.coluna,
                         cotacao.value(0, 0).toString()
                             + platform::formatFloat(u"###,###,##0.000"_s, cotacao.value(0, 1).toDouble()));
    n.estado.linha = f.linhaFimSemEstado;
}

void Corpo(NotaImpressa& n, Chamada& chamada)
{
    const Forma& f = chamada.forma;
    const platform::Query& nota = n.nota;
    n.estado.textos.insert(u"SELO"_s, LinhaSeloFiscal(n.notas, nota));
    n.estado.textos.insert(u"CLIENTE"_s, (u"Cliente: "_s + Campo(nota, "NOME_CLIENTE")).left(f.corteCliente));
    if (!nota.field(u"FILIAL_LOCAL_ENTREGA"_s).isNull())
        n.estado.textos.insert(u"LOCAL_ENTREGA"_s,
                               frame::RemoveAcentos((u"Local de Entrega: "_s + Campo(nota, "FILIAL_LOCAL_ENTREGA")).left(70)));
    n.Imprime(f.numero);
    n.Imprime(f.cabecalho);
    const double notaSaida = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat();
    const QStringList classificacoes = ClassificacoesNota(chamada.banco, f.etiqueta, notaSaida);

    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Frig);
    const int paginas = ImprimeItens(n, itens, f);

    // The NCM line below the last row; the ICMS groups' texts and the order's body text from
    // their lines, each starting below what is above it on a full last page.
    ++n.estado.linha;
    QStringList ncms;
    for (const QString& c : classificacoes) ncms << c.mid(c.lastIndexOf(u'-') + 1);
    n.impressora.Imp(n.estado.linha, 2, u"NCM: "_s + ncms.join(u" / "_s));
    n.estado.linha = std::max(f.linhaObservacoes, n.estado.linha + 1);
    if (f.observacoesRegime) {
        platform::Query& observacoes = n.AbreObservacoes(QString::fromUtf8(kSqlObservacaoRegime).arg(u"n.codigo_cliente"_s),
                                                         QString::fromUtf8(kSqlObservacaoRegime).arg(u"pe.codigo_cliente"_s));
        for (observacoes.first(); !observacoes.eof(); observacoes.next())
            ImprimeObservacao(n.impressora, n.estado, Campo(observacoes, "OBSERVACAO"), f.larguraObservacao, f.colunaTexto);
    } else {
        platform::Query& observacoes = n.AbreObservacoes();
        if (f.observacoesSempre || nota.field(u"TOTAL_PRODUTOS"_s).asFloat() != nota.field(u"BASE_ICMS"_s).asFloat())
            for (observacoes.first(); !observacoes.eof(); observacoes.next())
                ImprimeObservacao(n.impressora, n.estado, Campo(observacoes, "OBSERVACAO"), f.larguraObservacao, f.colunaTexto);
    }
    // An error of the order's body text leaves it out and the note goes on: the statement runs in
    // a savepoint of its own, so a server error rolls back only that and the note's unit stays
    // usable for the rest of the note and its recording.
    try {
        platform::Transaction leitura(chamada.banco);
        const platform::Result corpo = chamada.corpoPedido->exec({{u"Sequencial_Nota_Saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
        leitura.commit();
        if (corpo.rowCount() > 0) {
            n.estado.linha = std::max(f.linhaCorpoPedido, n.estado.linha);
            for (int i = 0; i < corpo.rowCount(); ++i)
                ImprimeObservacao(n.impressora, n.estado, corpo.value(i, 0).toString(), f.larguraObservacao, f.colunaTexto);
        }
    } catch (const platform::DatabaseError&) {
    } catch (const platform::Error&) {
    }
    if (paginas > 1 && f.autorizacao) n.impressora.Imp(f.autorizacao->linha, f.autorizacao->coluna, QString::fromUtf8(kAutorizacao));

    const platform::Query& parametros = n.AbreParametros();
    const platform::Query& frete = n.AbreFrete(itens.isEmpty() ? QString() : Campo(itens, "TIPO_FRETE"));
    n.estado.textos.insert(u"FRETE"_s,
                           FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(),
                                         nota.field(u"FRETE"_s).asFloat(), QString::fromUtf8(kValor)));
    n.Imprime(f.totais);
    n.Imprime(f.transportador);
    n.Imprime(f.volumes);

    if (!Campo(nota, "UF_CLIENTE").isEmpty()) ImprimeResumoEPauta(n, chamada, itens, paginas);
    else ImprimeSemEstado(n, chamada);
    if (paginas > 1) {
        const Posicao folha = f.folha.value_or(Posicao{n.estado.linha, 2});
        n.impressora.Imp(folha.linha, folha.coluna, u"Folha "_s + DoisDigitos(paginas) + u" / "_s + DoisDigitos(paginas));
    }
    if (f.ncmNaLinhaSeguinte) ++n.estado.linha;
    ImprimeClassificacoes(n.impressora, classificacoes, GradeNcm{{n.estado.linha, n.estado.linha + 1}, {f.colunaNcm, 18, 34, 50}});
    n.Imprime(f.canhoto);
}

void Imprime(invoicing::TF_Nota_Faturada& notas, const Forma& forma, const std::optional<FiltroEmpresas>& filtro)
{
    Chamada chamada(forma);
    ImprimeNotas(notas, forma.leiaute, [&](NotaImpressa& n) { Corpo(n, chamada); }, filtro);
}

} // namespace

void ImpressaoNotaSaidaTrameskEmpresa6(invoicing::TF_Nota_Faturada& notas)
{
    Imprime(notas, kEmpresa6, FiltroEmpresas{FiltroEmpresas::Modo::Apenas, {6}});
}

void ImpressaoNotaSaidaTramesk(invoicing::TF_Nota_Faturada& notas)
{
    // Each note on its own company's form: company 6's go to its form first, the others print
    // here. The browser's current row decides nothing (it once sent the whole selection to the
    // form of the note it stood on).
    const QList<int> empresas = EmpresasDaSelecao(frame::Data_Base());
    if (empresas.contains(6)) {
        ImpressaoNotaSaidaTrameskEmpresa6(notas);
        if (empresas == QList<int>{6}) platform::abortSilently();
    }
    Imprime(notas, kTramesk, FiltroEmpresas{FiltroEmpresas::Modo::Exceto, {6}});
}

void ImpressaoNotaSaidaTrameskCP(invoicing::TF_Nota_Faturada& notas) { Imprime(notas, kTrameskCP, std::nullopt); }

void impressao_nota_saida_tramesk(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaTramesk(notas); }
void impressao_nota_saida_trameskcp(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaTrameskCP(notas); }

} // namespace tulva::layouts::outgoing_notes
