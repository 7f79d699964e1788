// Valdrusa's pre-printed outgoing notes: the browser's list in one job of 68-line pages at 17 cpi,
// continuation pages of 20 counted rows with the running products total carried over, the first
// title of the order, the rural property's address, and ValdrusaNovo as a delta over the tables.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaValdrusa.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

namespace {

using namespace Qt::StringLiterals;

// The note cursor: the browser's columns, the recipient's address, district, city, state, CEP,
// phone, CNPJ and state registration from the note's cooperative rural property where it has
// them (else the customer's), the registrations, phone, CEP and state empty for a customer of
// state "EX"; the order's number, customer order, note observation and the load's kind of
// transport; the representative's trade name; the property's own CNPJ (CNPJ_PR). A key held by
// two properties takes the first, so a note is never read twice.
const char* const kSqlNotas = R"(
    SELECT nota_saida.nota_saida, nota_saida.sequencial_nota_saida, nota_saida.sequencial_pedido,
           nota_saida.codigo_empresa, nota_saida.sequencial_romaneio, nota_saida.situacao,
           nat.descricao AS descricao_natureza_operacao,
           CASE WHEN cfop.codigo = trunc(cfop.codigo) THEN to_char(cfop.codigo, 'FM99990')
                ELSE to_char(cfop.codigo, 'FM99990.0') END AS codigo_natureza_operacao,
           nota_saida.codigo_cliente, cl.razao_social AS razao_social_cliente,
           CASE WHEN cl.uf = 'EX' THEN '' ELSE tulva.so_numero(coalesce(nullif(pr.cnpj, ''), nullif(cl.cpf_cnpj, ''), cl.cgc)) END
             AS cgc_cliente,
           CASE WHEN cl.uf = 'EX' THEN '' ELSE coalesce(nullif(pr.inscricao_estadual, ''), cl.inscricao_estadual) END
             AS inscricao_estadual_cliente,
           coalesce(nullif(concat_ws(', ', nullif(pr.endereco, ''), nullif(trim(pr.numero), '')), ''),
                    concat_ws(', ', cl.endereco, nullif(trim(cl.numero), ''))) AS endereco_cliente,
           coalesce(nullif(pr.bairro, ''), cl.bairro) AS bairro_cliente,
           CASE WHEN cl.uf = 'EX' THEN '' ELSE coalesce(nullif(pr.cep, ''), cl.cep) END AS cep_cliente,
           coalesce(nullif(pr.cidade, ''), cl.cidade) AS cidade_cliente,
           CASE WHEN cl.uf = 'EX' THEN '' ELSE coalesce(nullif(pr.telefone, ''), cl.fone) END AS fone_cliente,
           CASE WHEN cl.uf = 'EX' THEN '' ELSE coalesce(nullif(pr.uf, ''), cl.uf) END AS uf_cliente,
           pr.cnpj AS cnpj_pr,
           CAST(nota_saida.data_emissao AS date) AS data_emissao, nota_saida.data_saida,
           coalesce(tulva_fis.base_icms(nota_saida.sequencial_nota_saida), 0) AS base_icms,
           coalesce(tulva_fis.valor_icms(nota_saida.sequencial_nota_saida), 0) AS imposto_icms,
           coalesce(tulva_fis.base_icms_substituicao(nota_saida.sequencial_nota_saida), 0) AS base_icms_substituicao,
           coalesce(tulva_fis.valor_icms_substituicao(nota_saida.sequencial_nota_saida), 0) AS imposto_icms_substituicao,
           coalesce(nota_saida.total_produtos, 0) AS total_produtos, coalesce(nota_saida.frete, 0) AS frete,
           coalesce(nota_saida.valor_total_nota, 0) AS valor_total, nota_saida.valor_icms_frete,
           coalesce(tr.razao_social, 'O PROPRIO') AS razao_social_transportadora,
           CASE nota_saida.tipo_frete WHEN 'F' THEN '2' WHEN 'S' THEN '3' ELSE '1' END AS tipo_frete,
           coalesce(nota_saida.placa_veiculo, r.placa_veiculo) AS placa_veiculo, tr.cgc AS cgc_transportadora,
           concat_ws(', ', tr.endereco, nullif(trim(tr.numero), '')) AS endereco_transportadora,
           tr.cidade AS cidade_transportadora, tr.uf AS uf_transportadora, tr.inscricao_estadual AS inscricao_estadual_transp,
           r.tipo_transporte,
           nota_saida.quantidade_volumes, nota_saida.especie_volumes, nota_saida.peso_bruto, nota_saida.peso_liquido,
           nota_saida.observacoes, pe.numero_pedido, pe.pedido_cliente, pe.observacao_nota,
           rep.nome_fantasia AS representante_fantasia
      FROM tulva_mat.nota_saida nota_saida
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = nota_saida.codigo_cliente
      LEFT JOIN LATERAL (SELECT p.* FROM tulva_coop.propriedade_rural p
                          WHERE p.id_propriedade_rural = nota_saida.id_propriedade_rural
                          ORDER BY p.sequencial_propriedade LIMIT 1) pr ON true
      LEFT JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = nota_saida.sequencial_pedido
      LEFT JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = nota_saida.sequencial_romaneio
      LEFT JOIN tulva_ven.transportadora tr ON tr.sequencial_transportadora = nota_saida.sequencial_transportadora
      LEFT JOIN tulva_fin.representante rep
             ON rep.codigo_representante = coalesce(nota_saida.codigo_representante, pe.codigo_representante)
      LEFT JOIN LATERAL (SELECT min(t.codigo_natureza_operacao) AS codigo FROM tulva_fis.tributacao_saida t
                          WHERE t.sequencial_nota_saida = nota_saida.sequencial_nota_saida AND t.codigo_tipo_imposto = 1) cfop ON true
      LEFT JOIN tulva_mat.natureza_operacao nat ON nat.codigo_natureza_operacao = cfop.codigo
     WHERE 1 = 1)";

// The customer's own person type, which decides the recipient's number.
const char* const kSqlTipoPessoa = "select tipo_pessoa from tulva_fin.cliente where codigo_cliente = :codigo_cliente";

// The order's titles by due date (the installation prints the original one when its
// IMPRESSAO_VENCIMENTO_FAT is "O"); the first is printed.
const char* const kSqlTitulos = R"(
    SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,
           CAST(decode(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) AS date) DATA_VENCIMENTO,
           T.VALOR, R.SEQUENCIAL_NOTA_SAIDA
      FROM TULVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, TULVA_FIN.TITULO_RECEBER T, TULVA.CONFIG_TULVA C
     WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
       AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER)";

const char* const kValor = "###,###,##0.00";

// The form number as its shortest decimal text, its last six characters when longer (1000001
// prints 000001).
Conteudo numeroNota()
{
    return [](const Contexto& x) {
        const QString t = FloatToStr(x.numeroFormulario);
        return t.size() > 6 ? t.right(6) : t;
    };
}

// Characters de to de + n - 1 of the text.
Ajuste trecho(int de, int n)
{
    return [de, n](const QString& t) { return t.mid(de - 1, n); };
}

// A text's lines joined into one (JuntaLinhas).
Conteudo juntaLinhas(const char* coluna)
{
    return [c = QString::fromUtf8(coluna)](const Contexto& x) { return frame::JuntaLinhas(x.linha.field(c).asString()); };
}

bool cargaPropria(const Contexto& x) { return x.linha.field(u"TIPO_TRANSPORTE"_s).asString() == u"PR"; }
bool naoCargaPropria(const Contexto& x) { return !cargaPropria(x); }

bool pedidoDoCliente(const Contexto& x)
{
    const QString p = x.linha.field(u"PEDIDO_CLIENTE"_s).asString();
    return p != u"S/N" && p != u"-";
}

const Bloco kNumero = {
    {3, 104, padrao, literal("X")},
    {3, 130, padrao, numeroNota()},
};

const Bloco kCabecalho = {
    {8,  24,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(25))},
    {8,  50,  padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 24,  padrao, campo("CODIGO_CLIENTE") + literal("- ") + campo("RAZAO_SOCIAL_CLIENTE")},
    {11, 101, padrao, texto("DOCUMENTO")},   // CNPJ or CPF by the customer's own person type
    {11, 126, padrao, campo("DATA_EMISSAO")},
    {13, 24,  padrao, campo("ENDERECO_CLIENTE")},
    {13, 81,  padrao, campo("BAIRRO_CLIENTE")},
    {13, 109, padrao, campo("CEP_CLIENTE")},
    {13, 126, padrao, campo("DATA_SAIDA", corte(10))},
    {15, 24,  padrao, campo("CIDADE_CLIENTE")},
    {15, 75,  padrao, campo("FONE_CLIENTE")},
    {15, 92,  padrao, campo("UF_CLIENTE")},
    {15, 102, padrao, campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {15, 126, padrao, campo("DATA_SAIDA", trecho(11, 20))},   // the time, when it has one
};

const Bloco kReceber = {
    {16, 45, padrao, texto("TITULO")},
};

const Bloco kProduto = {
    {item, 20,  padrao, campo("CODIGO_GRUPO")},
    {item, 24,  padrao, mascara("CODIGO_PRODUTO", "######", alinhaDireita(7))},
    {item, 33,  padrao, campo("NOME_PRODUTO", corte(25))},
    {item, 60,  padrao, mascara("QUANTIDADE", "###", alinhaDireita(3))},
    {item, 65,  padrao, literal("PC")},
    {item, 89,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 93,  padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 95,  padrao, mascara("PESO_LIQUIDO", "##0.000#", alinhaDireita(10))},
    {item, 107, padrao, mascara("VALOR_UNITARIO", kValor, alinhaDireita(10))},
    {item, 122, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, alinhaDireita(11))},
    {item, 133, padrao, aliquotaInteira("ALIQUOTA_ICMS", "###%", alinhaDireita(5))},
};

const Bloco kDesconto = {
    {item, 33,  padrao, campo("NOME_PRODUTO", corte(35))},
    {item, 101, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, alinhaDireita(11))},
};

const Bloco kObservacaoItem = {
    {item, 24, padrao, juntaLinhas("OBSERVACAO")},
};

const Bloco kObservacaoPedido = {
    {item, 24, padrao, juntaLinhas("OBSERVACAO_NOTA")},
};

// The totals and carrier boxes of a page that goes on over.
const Bloco kPreenchimento = {
    {41, 24,  padrao, literal("******")},
    {41, 52,  padrao, literal("******")},
    {41, 72,  padrao, literal("******")},
    {41, 94,  padrao, literal("******")},
    {41, 115, padrao, literal("******")},
    {43, 24,  padrao, literal("******")},
    {43, 52,  padrao, literal("******")},
    {43, 94,  padrao, literal("******")},
    {43, 115, padrao, literal("******")},
    {46, 24,  padrao, literal("****************")},
    {46, 95,  padrao, literal("*******")},
    {46, 114, padrao, literal("********")},
    {48, 24,  padrao, literal("****************")},
    {48, 81,  padrao, literal("*******")},
    {48, 114, padrao, literal("*********")},
    {50, 30,  padrao, literal("***")},
    {50, 46,  padrao, literal("*****")},
    {50, 102, padrao, literal("*******")},
    {50, 119, padrao, literal("*******")},
};

// What every page carries: the volumes' kind, the order, the customer's order, the fiscal post's
// line, the representative and the form number.
const Bloco kTodaPagina = {
    {50, 64,  padrao, literal("DIVERSAS")},
    {50, 83,  padrao, campo("NUMERO_PEDIDO")},
    {51, 55,  padrao, quando(pedidoDoCliente, literal("Ref. Pedido Nº ") + campo("PEDIDO_CLIENTE"))},
    {53, 78,  padrao, texto("POSTO_FISCAL")},
    {59, 78,  padrao, campo("REPRESENTANTE_FANTASIA")},
    {64, 124, padrao, numeroNota()},
};

const Bloco kObservacoes = {
    {39, 45, padrao, campo("OBSERVACOES")},
};

const Bloco kTotais = {
    {41, 24,  padrao, mascara("BASE_ICMS", kValor, alinhaDireita(15))},
    {41, 41,  padrao, mascara("IMPOSTO_ICMS", kValor, alinhaDireita(15))},
    {41, 72,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor, alinhaDireita(15))},
    {41, 94,  padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor, alinhaDireita(15))},
    {41, 105, padrao, mascara("TOTAL_PRODUTOS", kValor, alinhaDireita(21))},
    {43, 24,  padrao, mascara("FRETE", kValor, alinhaDireita(15))},
    {43, 52,  padrao, literal("0,00")},
    {43, 94,  padrao, literal("0,00")},
    {43, 105, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(21))},
};

const Bloco kTransportador = {
    {44, 65,  padrao, quando(cargaPropria, literal("CARGA PROPRIA"))},
    {46, 24,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 91,  padrao, quando(naoCargaPropria, campo("TIPO_FRETE"))},
    {46, 95,  padrao, campo("PLACA_VEICULO")},
    {46, 109, padrao, campo("UF_TRANSPORTADORA")},
    {46, 114, padrao, campo("CGC_TRANSPORTADORA")},
    {48, 24,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {48, 81,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {48, 114, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

const Bloco kVolumes = {
    {50, 30,  padrao, campo("QUANTIDADE_VOLUMES")},
    {50, 46,  padrao, campo("ESPECIE_VOLUMES")},
    {50, 102, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {50, 119, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
};

const Bloco kIcmsFrete = {
    {58, 24, padrao, quando(naoZero("VALOR_ICMS_FRETE"), literal("ICMS do Frete R$ ") + mascara("VALOR_ICMS_FRETE", kValor)
                                                           + literal(" , a ser recolhido em conta"))},
    {59, 24, padrao, quando(naoZero("VALOR_ICMS_FRETE"), literal(" grafica."))},
};

// Pages of 20 counted rows from line 18 (the first row on line 19); the carry-in line while the
// running total is not 0.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 20,
    .linhaInicial = 18,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 32},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 32},
    .quandoDeTransporte = TotalTransporte::NaoZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kTodaPagina,
};

// ValdrusaNovo's items: the tax situation, unit, weight, unit value, total and ICMS rate moved
// left for the IPI rate and value. The old places are removed first and the new ones added in
// the form's order, so that where two texts meet (the unit's second letter and the weight's
// blanks, the IPI rate's last character and the value's) the later one is on top.
const Bloco kProdutoNovo = kProduto.trocando({
    {item, 89,  padrao, {}},
    {item, 93,  padrao, {}},
    {item, 95,  padrao, {}},
    {item, 107, padrao, {}},
    {item, 122, padrao, {}},
    {item, 133, padrao, {}},
    {item, 80,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 88,  padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 89,  padrao, mascara("PESO_LIQUIDO", "##0.000#", alinhaDireita(10))},
    {item, 96,  padrao, mascara("VALOR_UNITARIO", kValor, alinhaDireita(10))},
    {item, 111, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, alinhaDireita(11))},
    {item, 123, padrao, aliquotaInteira("ALIQUOTA_ICMS", "##%", alinhaDireita(3))},
    {item, 127, padrao, aliquotaInteira("ALIQUOTA_IPI", "##%", alinhaDireita(3))},
    {item, 129, padrao, mascara("VALOR_IPI", "###,##0.00", alinhaDireita(9))},
});

// What sets a form apart: its printer's geometry and spooler, its item table and whose CNPJ it
// prints for a person.
struct Forma {
    const DescricaoLeiaute& leiaute;
    const Bloco& produto;
    bool cnpjDaPropriedade; // a person whose property has a CNPJ prints it in the CNPJ form
};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint1,
    .geometria = {68, 80, platform::LinesPerInch::Oito, platform::Pitch::S17cpp, std::nullopt},
    .trabalho = Trabalho::UmParaTodos,
    .dialogo = Dialogo::Nenhum,
    .selecao = Selecao::ClausulaIn,
    .textoNotas = kSqlNotas,
    .numeracao = Numeracao::AntesDosBlocos,
    .pulaMilhao = true,
    .gravacao = Gravacao::AtualizaNota,
};

const DescricaoLeiaute kLeiauteNovo = [] {
    DescricaoLeiaute d = kLeiaute;
    d.geometria.gerenciador = true;
    return d;
}();

// The statements of one call, prepared once for all its notes, and the deployed fiscal-post line.
struct Chamada {
    platform::Connection& banco = frame::Data_Base();
    std::unique_ptr<platform::Statement> tipoPessoa = banco.prepare(QString::fromUtf8(kSqlTipoPessoa));
    std::unique_ptr<platform::Statement> titulos = banco.prepare(QString::fromUtf8(kSqlTitulos));
    const QString postoFiscal = platform::setting(u"nota_saida_valdrusa/posto_fiscal"_s);
};

// "Titulo : " + the form number + "-" + the title's number after its first "-" + "  VENC : " +
// its due date + " Valor : " + its value as text.
QString TextoTitulo(double numero, const platform::Result& titulos)
{
    const QString numeroTitulo = titulos.value(0, 1).toString();
    const QDate vencimento = titulos.value(0, 2).toDate();
    return u"Titulo : "_s + FloatToStr(numero) + u'-' + numeroTitulo.mid(numeroTitulo.indexOf(u'-') + 1) + u"  VENC : "_s
         + vencimento.toString(u"dd/MM/yyyy"_s) + u" Valor : "_s + FloatToStr(titulos.value(0, 3).toDouble());
}

void CorpoValdrusa(NotaImpressa& n, const Forma& forma, Chamada& chamada)
{
    const platform::Query& nota = n.nota;
    const QString tipo = [&] {
        const platform::Result r = chamada.tipoPessoa->exec({{u"codigo_cliente"_s, nota.field(u"CODIGO_CLIENTE"_s).value()}});
        return r.rowCount() > 0 ? r.value(0, 0).toString() : QString();
    }();
    const bool cnpj = tipo == u"J" || (forma.cnpjDaPropriedade && !nota.field(u"CNPJ_PR"_s).asString().trimmed().isEmpty());
    n.estado.textos.insert(u"DOCUMENTO"_s, Documento(nota.field(u"CGC_CLIENTE"_s).asString(), cnpj ? u"J"_s : u"F"_s, {}));
    n.estado.textos.insert(u"POSTO_FISCAL"_s, chamada.postoFiscal);
    const platform::Result titulos = chamada.titulos->exec({{u"SEQUENCIAL_PEDIDO"_s, nota.field(u"SEQUENCIAL_PEDIDO"_s).value()}});
    if (titulos.rowCount() > 0) n.estado.textos.insert(u"TITULO"_s, TextoTitulo(n.notas.numero_nota_inicial, titulos));

    const auto cabecalho = [&] {
        n.Imprime(kNumero);
        n.Imprime(kCabecalho);
    };
    cabecalho();
    n.Imprime(kReceber);

    platform::Query& itens = *n.notas.Q_Item_Nota_Valdrusa;
    itens.close();
    itens.bind(u"seq_nota"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    itens.open();
    PaginasNota paginas(kContinuacao, n.estado, {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, cabecalho});
    for (itens.first(); !itens.eof(); itens.next()) {
        paginas.Linha();
        if (itens.field(u"ID_ITEM_SAIDA_PRODUTO"_s).asFloat() > 0) {
            paginas.Conta(1, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
            ++n.estado.produtos;
            n.Imprime(forma.produto, itens);
        } else if (itens.field(u"OBSERVACAO"_s).isNull()) {
            // A discount or observation row counts twice toward its page: pages end earlier, and
            // an observation's line under it never runs past the items area.
            paginas.Conta(2);
            n.Imprime(kDesconto, itens);
        } else {
            paginas.Conta(2);
            n.Imprime(kObservacaoItem, itens);
            ++n.estado.linha;
        }
    }
    if (!nota.field(u"OBSERVACAO_NOTA"_s).isNull()) {
        ++n.estado.linha;
        n.Imprime(kObservacaoPedido);
        ++n.estado.linha;
    }
    n.Imprime(kObservacoes);
    n.Imprime(kTotais);
    n.Imprime(kTransportador);
    n.Imprime(kVolumes);
    n.Imprime(kIcmsFrete);
    n.Imprime(kTodaPagina);
}

void Imprime(invoicing::TF_Nota_Faturada& notas, const Forma& forma)
{
    Chamada chamada;
    ImprimeNotas(notas, forma.leiaute, [&](NotaImpressa& n) { CorpoValdrusa(n, forma, chamada); });
}

} // namespace

void ImpressaoNotaSaidaValdrusa(invoicing::TF_Nota_Faturada& notas) { Imprime(notas, {kLeiaute, kProduto, false}); }

void ImpressaoNotaSaidaValdrusaNovo(invoicing::TF_Nota_Faturada& notas) { Imprime(notas, {kLeiauteNovo, kProdutoNovo, true}); }

void impressao_nota_saida_valdrusa(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaValdrusa(notas); }

} // namespace tulva::layouts::outgoing_notes
