// The Valdrusa firm's manual-note forms: their run, header, first title, the items area with the
// ICMS groups' observations, the body observations, totals, carrier and the fiscal post's line.
#include "layouts/manual_notes/CorpoValdrusa.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// The chosen rural property of the cooperative: its address, district and city (".", when they
// have none), the registration (its state registration, else the producer's), CEP, UF and CNPJ.
// A key held by two properties takes the first.
const char* const Q_Propriedade = R"(
    SELECT p.endereco, coalesce(p.bairro, '.') AS bairro,
           coalesce(p.inscricao_estadual, p.inscricao_produtor) AS inscricao_produtor,
           coalesce(p.cidade, '.') AS cidade, p.cep, coalesce(p.uf, '.') AS uf, p.cnpj
      FROM tulva_coop.propriedade_rural p
     WHERE p.id_propriedade_rural = :id_propriedade
     ORDER BY p.sequencial_propriedade
     LIMIT 1)";

// The notes of the selection (no ORIGEM condition): the customer's own columns, or the property's
// six bound values when the list chose one (:propriedade), its CNPJ over the customer's when it
// has one; a customer of UF "EX" prints no phone, CNPJ, registration, CEP or UF of its own.
const char* const Q_Notas_Valdrusa = R"(
    SELECT n.sequencial_nota_saida, n.codigo_empresa, n.nota_saida, n.situacao,
           CAST(n.data_emissao AS date) AS data_emissao, n.data_saida, n.total_produtos, n.valor_total, n.frete,
           n.valor_ipi, n.observacoes_corpo, n.observacoes_adicionais, n.quantidade_volumes, n.especie_volumes,
           n.peso_bruto, n.peso_liquido, n.placa_veiculo, n.sequencial_pedido, n.desconto, n.despesas_acessorias,
           CASE n.tipo_frete WHEN 'C' THEN '1' ELSE '2' END AS tipo_frete,
           cl.codigo_cliente, cl.razao_social AS razao_social_cliente, cl.tipo_pessoa,
           CASE WHEN cl.uf = 'EX' THEN '' ELSE cl.fone END AS fone_cliente,
           CASE WHEN CAST(:propriedade AS boolean) THEN CAST(:endereco AS varchar)
                ELSE concat(cl.endereco, ' ', cl.numero) END AS endereco_cliente,
           CASE WHEN CAST(:propriedade AS boolean) THEN CAST(:bairro AS varchar) ELSE cl.bairro END AS bairro_cliente,
           CASE WHEN CAST(:propriedade AS boolean) THEN CAST(:inscricao AS varchar)
                WHEN cl.uf = 'EX' THEN '' ELSE cl.inscricao_estadual END AS inscricao_estadual_cliente,
           CASE WHEN CAST(:propriedade AS boolean) THEN CAST(:cidade AS varchar) ELSE cl.cidade END AS cidade_cliente,
           CASE WHEN CAST(:propriedade AS boolean) THEN CAST(:cep AS varchar)
                WHEN cl.uf = 'EX' THEN '' ELSE cl.cep END AS cep_cliente,
           CASE WHEN CAST(:propriedade AS boolean) THEN CAST(:uf AS varchar)
                WHEN cl.uf = 'EX' THEN '' ELSE cl.uf END AS uf_cliente,
           CASE WHEN cl.uf = 'EX' THEN ''
                ELSE coalesce(nullif(CAST(:cnpj AS varchar), ''), cl.cgc) END AS cgc_cliente,
           t.razao_social AS razao_social_transportadora,
           CASE WHEN t.sequencial_transportadora IS NOT NULL THEN concat(t.endereco, ' ', t.numero) END
             AS endereco_transportadora,
           t.cidade AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora,
           t.inscricao_estadual AS inscricao_estadual_transp,
           cp.descricao AS descricao_categoria, tc.descricao AS descricao_tipo_cliente,
           tulva_ven.codigo_natureza(n.sequencial_nota_saida) AS codigo_natureza_operacao,
           tulva_ven.descricao_natureza(n.sequencial_nota_saida) AS descricao_natureza_operacao,
           tulva_fis.base_icms(n.sequencial_nota_saida) AS base_icms,
           tulva_fis.valor_icms(n.sequencial_nota_saida) AS imposto_icms,
           tulva_fis.base_icms_substituicao(n.sequencial_nota_saida) AS base_icms_substituicao,
           tulva_fis.valor_icms_substituicao(n.sequencial_nota_saida) AS imposto_icms_substituicao
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
      LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
      LEFT JOIN tulva_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = cl.sequencial_tipo_cliente
     WHERE n.sequencial_nota_saida IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0))";

// The note's first title by due date.
const char* const Q_PrimeiraParcela = R"(
    SELECT t.sequencial_titulo_receber, t.numero_titulo, t.data_vencimento, t.valor
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
     WHERE r.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
     ORDER BY t.data_vencimento, t.sequencial_titulo_receber
     LIMIT 1)";

// The note's items by their sequence, then the ICMS groups' observations (ObservacoesGrupoIcms)
// in their order, each an ID_ITEM_SAIDA_PRODUTO 0 row with its OBSERVACAO; the newer form's IPI
// rate and value are 0 on those rows.
const char* const Q_Itens_Valdrusa = R"(
    SELECT v.* FROM (
        SELECT i.sequencial_item_nota_servico AS id_item_saida_produto, i.situacao_icms AS codigo_situacao_tributaria,
               i.codigo_unidade_medida, i.quantidade, i.valor_unitario, i.descricao AS nome_produto,
               i.aliquota_icms_nfe AS aliquota_icms, i.valor_total AS valor_total_produto, i.codigo_produto,
               i.aliquota_ipi_nfe AS aliquota_ipi, i.valor_ipi_nfe AS valor_ipi,
               CAST(NULL AS varchar) AS observacao, 0 AS grupo, i.sequencial_item_nota_servico AS ordem
          FROM tulva_mat.item_nota_servico i
         WHERE i.sequencial_nota_saida = :sequencial_nota
        UNION ALL
        SELECT 0, NULL, NULL, 0, 0, NULL, NULL, 0, NULL, NULL, 0, o.observacao, 1, row_number() OVER (ORDER BY o.observacao)
          FROM (%1) o) v
     ORDER BY v.grupo, v.ordem)";

const char* const kValor = "###,###,##0.00";

// Characters de to de + n - 1 of the text.
Ajuste trecho(int de, int n)
{
    return [de, n](const QString& t) { return t.mid(de - 1, n); };
}

// The CEP of a continued sheet's header: characters 1-5, "-" and 6-8 of the CEP as stored.
Ajuste cepCortado()
{
    return [](const QString& t) { return t.left(5) + u'-' + t.mid(5, 3); };
}

const Bloco kNumero = {
    {3, 104, padrao, literal("X")},
    {3, 130, padrao, texto("NUMERO")},
};

const Bloco kCabecalho = {
    {8,  24,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(25))},
    {8,  50,  padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 24,  padrao, campo("CODIGO_CLIENTE") + literal("- ") + campo("RAZAO_SOCIAL_CLIENTE")},
    {11, 101, padrao, campo("CGC_CLIENTE")},
    {11, 126, padrao, campo("DATA_EMISSAO")},
    {13, 24,  padrao, campo("ENDERECO_CLIENTE")},
    {13, 81,  padrao, campo("BAIRRO_CLIENTE")},
    {13, 109, padrao, campo("CEP_CLIENTE")},
    {13, 126, padrao, campo("DATA_SAIDA", corte(10))},
    {15, 24,  padrao, campo("CIDADE_CLIENTE")},
    {15, 75,  padrao, campo("FONE_CLIENTE")},
    {15, 92,  padrao, campo("UF_CLIENTE")},
    {15, 102, padrao, campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {15, 126, padrao, campo("DATA_SAIDA", trecho(11, 20))},
};
const Bloco kCabecalhoContinuacao = kCabecalho.trocando({
    {13, 109, padrao, campo("CEP_CLIENTE", cepCortado())},
});

const Bloco kParcela = {
    {16, 45, padrao, texto("TITULO")},
};

const Bloco kPedacoDescricao = {
    {item, 33, padrao, texto("DESCRICAO")},
};

// The boxes of a sheet the note goes on from, crossed out, and the fiscal post's line.
const Bloco kPreenchimento = {
    {41, 24, padrao, literal("******")}, {41, 52, padrao, literal("******")}, {41, 72, padrao, literal("******")},
    {41, 94, padrao, literal("******")}, {41, 115, padrao, literal("******")},
    {43, 24, padrao, literal("******")}, {43, 52, padrao, literal("******")}, {43, 94, padrao, literal("******")},
    {43, 115, padrao, literal("******")},
    {46, 24, padrao, literal("****************")}, {46, 95, padrao, literal("***")}, {46, 114, padrao, literal("********")},
    {48, 24, padrao, literal("****************")}, {48, 81, padrao, literal("*******")},
    {48, 114, padrao, literal("*********")},
    {50, 30, padrao, literal("***")}, {50, 46, padrao, literal("*****")}, {50, 64, padrao, literal("DIVERSAS")},
    {50, 83, padrao, literal("*******")}, {50, 102, padrao, literal("*******")}, {50, 119, padrao, literal("*******")},
    {53, 78, padrao, texto("POSTO_FISCAL")},
};

const Bloco kRodape = {
    {64, 124, padrao, texto("NUMERO")},
};

const Bloco kObservacoes = {
    {35, 33, padrao, texto("OBSERVACOES_1")},
    {36, 33, padrao, texto("OBSERVACOES_2")},
    {37, 33, padrao, texto("OBSERVACOES_3")},
    {38, 33, padrao, texto("OBSERVACOES_4")},
};

// ICMS substitution's value (102, 15 wide) runs into the products total (105): the total, placed
// after it, is what the sheet shows there.
const Bloco kTotais = {
    {41, 24,  padrao, mascara("BASE_ICMS", kValor, alinhaDireita(15))},
    {41, 41,  padrao, mascara("IMPOSTO_ICMS", kValor, alinhaDireita(15))},
    {41, 72,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor, alinhaDireita(15))},
    {41, 102, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor, alinhaDireita(15))},
    {41, 105, padrao, mascara("TOTAL_PRODUTOS", kValor, alinhaDireita(21))},
    {43, 24,  padrao, mascara("FRETE", kValor, alinhaDireita(15))},
    {43, 52,  padrao, literal("0,00")},
    {43, 94,  padrao, mascara("VALOR_IPI", kValor, alinhaDireita(12))},
    {43, 105, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(21))},
};

const Bloco kTransportador = {
    {46, 24,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 91,  padrao, campo("TIPO_FRETE")},
    {46, 95,  padrao, campo("PLACA_VEICULO")},
    {46, 109, padrao, campo("UF_TRANSPORTADORA")},
    {46, 114, padrao, campo("CGC_TRANSPORTADORA")},
    {48, 24,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {48, 81,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {48, 114, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {50, 30,  padrao, campo("QUANTIDADE_VOLUMES")},
    {50, 46,  padrao, campo("ESPECIE_VOLUMES")},
    {50, 64,  padrao, literal("DIVERSAS")},
    {50, 102, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {50, 119, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
    {53, 78,  padrao, texto("POSTO_FISCAL")},
};

// Fourteen counted rows a sheet, the first on 19; a full sheet's "A TRANSPORTAR" two lines below
// its last row (34 under a row on 32); a continued sheet's "DE TRANSPORTE" on 18 while the total
// is not 0, its rows from 19, thirteen of them once it printed. Every break is a new sheet: a
// description piece or an observation never runs over the body observations from 35. A note that
// went on over and fills its last sheet ends it too: the totals on a sheet of their own.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 14,
    .linhaInicial = 18,
    .linhaContinuacao = 17,
    .linhasATransportar = 2,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 32},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 32},
    .quandoDeTransporte = TotalTransporte::NaoZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kRodape,
    .quebraAposUltima = true,
};

constexpr int kLarguraDescricao = 40;
constexpr int kPedacosDescricao = 5;    // characters 1-200
constexpr int kObservacaoCurta = 55;    // an observation of up to 55 characters takes one row
constexpr int kSegundaObservacao = 100; // a longer one, characters 56-155 on a second
constexpr int kLarguraObservacoes = 80; // the body observations, four rows

// The rural property the manual-note list chose, bound into the notes' query as its six values
// and CNPJ (a property not found, or none chosen: the customer's own).
void ParametrosPropriedade(platform::Query& notas)
{
    const double id = tulva::manual_notes::F_Nota_Avulsa ? tulva::manual_notes::F_Nota_Avulsa->id_propriedade : 0;
    platform::Query p(frame::DataModule_Library->Data_Base);
    p.setSql(QString::fromUtf8(Q_Propriedade));
    p.bind(u"id_propriedade"_s, id);
    p.open();
    const bool tem = !p.isEmpty();
    const auto valor = [&](const char* c) { return tem ? p.field(QString::fromUtf8(c)).value() : QVariant(); };
    notas.bind(u"propriedade"_s, tem)
        .bind(u"endereco"_s, valor("ENDERECO"))
        .bind(u"bairro"_s, valor("BAIRRO"))
        .bind(u"inscricao"_s, valor("INSCRICAO_PRODUTOR"))
        .bind(u"cidade"_s, valor("CIDADE"))
        .bind(u"cep"_s, valor("CEP"))
        .bind(u"uf"_s, valor("UF"))
        .bind(u"cnpj"_s, valor("CNPJ"));
    p.close();
}

const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {68, 80, platform::LinesPerInch::Oito, platform::Pitch::S17cpp, std::nullopt},
    .dialogoNotaAvulsa = false,
    .setup = false,
    .numeracao = Numeracao::Formulario,
    .pulaMilhao = true,
    .repasses = {},
    .textoNotas = QString::fromUtf8(Q_Notas_Valdrusa),
    .parametrosNotas = &ParametrosPropriedade,
    .marcacao = {.gravaNumero = true, .uf = true},
    .momentoMarcacao = MomentoMarcacao::ComASerie,
};

// The statements of a call, prepared once and bound per note.
struct Consultas {
    Consultas()
        : itens(frame::DataModule_Library->Data_Base), parcela(frame::DataModule_Library->Data_Base),
          postoFiscal(u"CODIGO DO POSTO FISCAL: "_s + platform::setting(u"nota_avulsa_valdrusa/posto_fiscal"_s))
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Valdrusa).arg(ObservacoesGrupoIcms()));
        parcela.setSql(QString::fromUtf8(Q_PrimeiraParcela));
    }
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query itens, parcela;
    const QString postoFiscal;
};

// The printed number: its decimal text, the last six characters when longer.
QString NumeroValdrusa(double numero)
{
    const QString t = FloatToStr(numero);
    return t.size() > 6 ? t.right(6) : t;
}

void CorpoValdrusa(NotaAvulsa& n, Consultas& q, const Bloco& item)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    estado.textos.insert(u"NUMERO"_s, NumeroValdrusa(n.numero));
    estado.textos.insert(u"POSTO_FISCAL"_s, q.postoFiscal);

    n.Imprime(kNumero);
    n.Imprime(kCabecalho);
    platform::Query& parcela = q.abre(q.parcela, "SEQUENCIAL_NOTA_SAIDA", seq);
    if (!parcela.isEmpty()) {
        const QString titulo = parcela.field(u"NUMERO_TITULO"_s).asString();
        estado.textos.insert(u"TITULO"_s, u"Titulo : "_s + FloatToStr(n.numero) + u'-' + titulo.mid(titulo.indexOf(u'-') + 1)
                                              + u"  VENC : "_s + TextoDoCampo(parcela.field(u"DATA_VENCIMENTO"_s))
                                              + u" Valor : "_s + TextoDoCampo(parcela.field(u"VALOR"_s)));
        n.Imprime(kParcela);
    }
    parcela.close();

    const auto continuacao = [&] {
        n.Imprime(kNumero);
        n.Imprime(kCabecalhoContinuacao);
    };
    PaginasNota paginas(kContinuacao, estado, {&p, [&](const Bloco& b) { n.Imprime(b); }, continuacao});
    platform::Query& itens = q.abre(q.itens, "sequencial_nota", seq);
    for (itens.first(); !itens.eof(); itens.next()) {
        if (itens.field(u"ID_ITEM_SAIDA_PRODUTO"_s).asFloat() != 0) {
            const QStringList pedacos = Pedacos(frame::JuntaLinhas(itens.field(u"NOME_PRODUTO"_s).asString()),
                                                kLarguraDescricao, kPedacosDescricao);
            paginas.Linha();
            paginas.Conta(1, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
            n.Imprime(item, itens);
            for (qsizetype k = 0; k < pedacos.size(); ++k) {
                if (k > 0) {
                    paginas.Linha();
                    paginas.Conta(1);
                }
                estado.textos.insert(u"DESCRICAO"_s, pedacos[k]);
                n.Imprime(kPedacoDescricao, itens);
            }
            continue;
        }
        // An ICMS group's observation: a blank row, then its text in comp17 on one row or two. The
        // blank row counts too, so that the area's rows never run past its last.
        const QString texto = frame::JuntaLinhas(itens.field(u"OBSERVACAO"_s).asString());
        const bool longa = texto.size() > kObservacaoCurta;
        const int linhas = longa ? 3 : 2;
        paginas.Linha(linhas);
        paginas.Conta(linhas);
        p.ImpF(++estado.linha, 24, texto.left(kObservacaoCurta), comp17);
        if (longa) p.ImpF(++estado.linha, 24, texto.mid(kObservacaoCurta, kSegundaObservacao), comp17);
    }
    itens.close();
    // A note that went on over and filled its last sheet: "A TRANSPORTAR", and the totals on one
    // more sheet under "DE TRANSPORTE".
    if (paginas.pagina() > 1) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    const QString corpo = frame::JuntaLinhas(nota.field(u"OBSERVACOES_CORPO"_s).asString());
    for (int k = 0; k < 4; ++k)
        estado.textos.insert(u"OBSERVACOES_"_s + QString::number(k + 1), corpo.mid(k * kLarguraObservacoes, kLarguraObservacoes));
    n.Imprime(kObservacoes);
    n.Imprime(kTotais);
    n.Imprime(kTransportador);
    n.Imprime(kRodape);
}

} // namespace



void ImprimeValdrusa(const Chamada& chamada, const Bloco& item)
{
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        CorpoValdrusa(n, *q, item);
    });
}

} // namespace tulva::layouts::manual_notes
