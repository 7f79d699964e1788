// Morvelo's pre-printed manual-note form: the item area from 28 on continuation pages, the
// totals and carrier blocks, the block from 57 and the additional observations.
#include "layouts/manual_notes/ImpressaoNotaAvulsaMorvelo.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>
#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";

// The note's items by their sequence; a numeric product code as the database's '9999999' text
// (right-aligned in eight), any other code as stored; quantity and unit price 0 for a unit '0'.
const char* const Q_Itens_Morvelo = R"(
    SELECT CASE WHEN ns.codigo_produto ~ '^[0-9]{1,7}$' THEN to_char(CAST(ns.codigo_produto AS numeric), '9999999')
                ELSE ns.codigo_produto END AS codigo_produto,
           ns.descricao,
           CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso,
           CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,
           ns.valor_total, ns.aliquota_ipi_nfe AS ipi, ns.aliquota_icms_nfe AS icms, ns.valor_ipi_nfe AS ipi_valor,
           ns.situacao_icms AS codigo_situacao_tributaria, ns.codigo_unidade_medida
      FROM tulva_mat.item_nota_servico ns
     WHERE ns.sequencial_nota_saida = :SEQ_NOTA
     ORDER BY ns.sequencial_item_nota_servico)";

// The company's sales parameters; a company without a row reads 0 in all of them.
const char* const Q_Parametros = R"(
    SELECT coalesce(max(p.imprime_tipo_nota), 0) AS imprime_tipo_nota,
           coalesce(max(p.imprime_ipi_nota), 0) AS imprime_ipi_nota,
           coalesce(max(p.percentual_base), 0) AS percentual_base,
           coalesce(max(p.imprime_frete_nota), 0) AS imprime_frete_nota
      FROM tulva_ven.parametros p
     WHERE p.codigo_empresa = :CODIGO_EMPRESA)";

// Company 6's ICMS base of the note, printed above the foot when its ICMS is above 0.
const char* const Q_BaseEmpresa6 = R"(
    SELECT sum(t.base_calculo) AS base_calculo
      FROM tulva_fis.tributacao_saida t
     WHERE t.sequencial_nota_saida = :sequencial_nota_saida
       AND t.codigo_tipo_imposto = 1
    HAVING sum(t.imposto_debitado) > 0)";

bool marcaSaida(const Contexto& x)
{
    const QString tipo = x.estado.textos.value(u"IMPRIME_TIPO_NOTA"_s);
    return tipo == u"1" || tipo == u"3";
}
bool isento(const Contexto& x)
{
    return x.linha.field(u"TIPO_PESSOA"_s).asString() == u"F" && x.linha.field(u"ID_PROPRIEDADE_RURAL"_s).isNull();
}
// The ICMS base and value print "0,00" under a substitution base of a company not of "SOAP".
bool icmsZerado(const Contexto& x) { return x.estado.textos.value(u"ICMS_ZERADO"_s) == u"S"; }

const Bloco kCabecalho = {
    {7,  148, expandido, numeroFormulario("000000")},
    {8,  105, padrao,    quando(marcaSaida, literal("XX"))},
    {14, 5,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {14, 48,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
    {17, 5,   padrao,    campo("NOME_CLIENTE")},
    {17, 115, padrao,    documento("CGC_CLIENTE")},
    {17, 150, padrao,    campo("DATA_EMISSAO")},
    {19, 5,   padrao,    campo("ENDERECO_CLIENTE")},
    {19, 85,  padrao,    campo("BAIRRO_CLIENTE")},
    {19, 128, padrao,    campo("CEP_CLIENTE")},
    {19, 150, padrao,    campo("DATA_SAIDA")},
    {21, 5,   padrao,    campo("CIDADE_CLIENTE")},
    {21, 70,  padrao,    campo("FONE_CLIENTE")},
    {21, 98,  padrao,    campo("UF_CLIENTE")},
    {21, 120, padrao,    quando(isento, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// The item rows without and with the IPI columns; the description's pieces follow at 15.
const Bloco kItem = {
    {item, 5,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 15,  padrao, texto("DESCRICAO")},
    {item, 77,  padrao, mascara("PESO", "#,###,###.000", retRec(12))},
    {item, 92,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 97,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 105, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 121, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 147, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 159, padrao, mascara("ICMS", "##0.00")},
};
const Bloco kItemIpi = {
    {item, 5,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 15,  padrao, texto("DESCRICAO")},
    {item, 70,  padrao, mascara("PESO", "#,###,###.000", retRec(12))},
    {item, 86,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 92,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 95,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 103, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 127, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 142, padrao, mascara("ICMS", "##0.00")},
    {item, 148, padrao, mascara("IPI", "##0.00")},
    {item, 154, padrao, mascara("IPI_VALOR", "##0.00", alinhaDireita(8))},
};
const Bloco kPedacoDescricao = {
    {item, 15, padrao, texto("DESCRICAO")},
};

// The totals; the substitution's ICMS and the IPI total at 116 on the form with IPI columns.
const Bloco kTotais = {
    {45, 26,  padrao, quando(icmsZerado, literal("0,00"), mascara("BASE_ICMS", kValor))},
    {45, 60,  padrao, quando(icmsZerado, literal("0,00"), mascara("IMPOSTO_ICMS", kValor))},
    {45, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {45, 120, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {45, 148, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {47, 26,  padrao, mascara("FRETE", kValor)},
    {47, 60,  padrao, literal("0,00")},
    {47, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {47, 120, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {47, 148, padrao, mascara("VALOR_TOTAL", kValor)},
};
const Bloco kTotaisIpi = kTotais.trocando({
    {45, 120, padrao, {}},
    {47, 120, padrao, {}},
    {45, 116, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {47, 116, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
});

const Bloco kTransportador = {
    {50, 9,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {50, 94,  padrao, campo("TIPO_FRETE")},
    {50, 103, comp12, campo("PLACA_VEICULO")},
    {50, 138, padrao, campo("CGC_TRANSPORTADORA")},
    {52, 9,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {52, 79,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {52, 122, padrao, campo("UF_TRANSPORTADORA")},
    {52, 138, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {54, 20,  padrao, campo("QUANTIDADE_VOLUMES")},
    {54, 34,  padrao, campo("ESPECIE_VOLUMES")},
    {54, 130, padrao, mascara("PESO_BRUTO", "###.000")},
    {54, 152, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// The boxes of a sheet the note goes on from, crossed out.
const Bloco kPreenchimento = {
    {45, 26, padrao, literal("******")}, {45, 60, padrao, literal("******")}, {45, 90, padrao, literal("******")},
    {45, 120, padrao, literal("******")}, {45, 148, padrao, literal("******")},
    {47, 26, padrao, literal("******")}, {47, 60, padrao, literal("******")}, {47, 90, padrao, literal("******")},
    {47, 120, padrao, literal("******")}, {47, 148, padrao, literal("******")},
    {50, 9, padrao, literal("****************")}, {50, 94, padrao, literal("**")},
    {50, 103, padrao, literal("********")}, {50, 138, padrao, literal("********")},
    {52, 9, padrao, literal("****************")}, {52, 79, padrao, literal("****************")},
    {52, 122, padrao, literal("***")}, {52, 138, padrao, literal("*********")},
    {54, 20, padrao, literal("***")}, {54, 34, padrao, literal("*****")},
    {54, 130, padrao, literal("*******")}, {54, 152, padrao, literal("*******")},
};

// The number at the foot of every sheet.
const Bloco kRodape = {
    {68, 107, expandido, numeroFormulario("000000")},
};

const Bloco kResumoLinha = {
    {item, 10, padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 19, padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 32, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 57, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 74, padrao, mascara("ALIQUOTA", "##0.00")},
};
const Bloco kServicoTransporte = {
    {57, 10, padrao, literal("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")},
    {58, 10, padrao, literal("VALOR DA PRESTACAO R$        ") + mascara("VALOR_PRESTACAO", kResumo, alinhaDireita(12))},
    {59, 10, padrao, literal("BASE DE CALCULO    R$        ") + mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {60, 10, padrao, literal("ICMS A SER RETIDO  R$        ") + mascara("ICMS_RETIDO", kResumo, alinhaDireita(12))},
    {61, 10, padrao, literal("RESPONSAVEL PELO ICMS - ") + texto("RESPONSAVEL")},
};

// Fourteen item rows from 28 ("A TRANSPORTAR" on the line under a full sheet's last); a continued
// sheet's "DE TRANSPORTE" on 27 once the total is above 0, thirteen rows under it. Every break is
// a new sheet: description pieces never run over the totals.
// A note that went on over and fills its last sheet ends it too: the totals on a sheet of their own.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 14,
    .linhaInicial = 27,
    .linhaContinuacao = 26,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kRodape,
    .quebraAposUltima = true,
};

// The statements the form's own: the notes, the parameters, the items, the serial and the marking
// open with its program tag.
const QString kEtiqueta = Etiqueta(EtiquetaPrograma::Prg4453);

const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {72, 170, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, std::nullopt, true},
    .dialogoNotaAvulsa = true,
    .setup = false,
    .previaImprime = true,
    .numeracao = Numeracao::Formulario,
    .pulaMilhao = false,
    .etiquetaReserva = EtiquetaPrograma::Prg4453,
    .repasses = {},
    .textoNotas = kEtiqueta + TextoCabecalho({.empresa = false, .nomeComCodigo = true}),
    .marcacao = {.gravaNumero = true, .etiqueta = EtiquetaPrograma::Prg4453},
};

constexpr int kLarguraDescricao = 53;
constexpr int kPedacosDescricao = 4;      // characters 1-212
constexpr int kObservacaoUmaLinha = 120;  // a longer body observation takes 150 a line, two lines
constexpr int kLarguraObservacao = 150;
constexpr int kLinhaObservacoes = 41;
constexpr int kLinhaAdicionais = 61;
constexpr int kLarguraAdicionais = 80;

// The statements of a call, prepared once and bound per note.
struct Consultas {
    Consultas()
        : itens(frame::DataModule_Library->Data_Base), parametros(frame::DataModule_Library->Data_Base),
          resumo(frame::DataModule_Library->Data_Base), base6(frame::DataModule_Library->Data_Base),
          responsavel(platform::setting(u"nota_saida_morvelo/responsavel_icms_frete"_s))
    {
        itens.setSql(kEtiqueta + QString::fromUtf8(Q_Itens_Morvelo));
        parametros.setSql(kEtiqueta + QString::fromUtf8(Q_Parametros));
        resumo.setSql(QString::fromUtf8(Q_TributacaoNaturezaInteira));
        base6.setSql(QString::fromUtf8(Q_BaseEmpresa6));
    }
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& valor)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), valor);
        q.open();
        return q;
    }
    platform::Query itens, parametros, resumo, base6;
    const QString responsavel;
};

void CorpoMorvelo(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    const double empresa = nota.field(u"CODIGO_EMPRESA"_s).asFloat();

    platform::Query& parametros = q.abre(q.parametros, "CODIGO_EMPRESA", empresa);
    const int tipoNota = int(parametros.field(u"IMPRIME_TIPO_NOTA"_s).asFloat());
    const bool ipi = parametros.field(u"IMPRIME_IPI_NOTA"_s).asFloat() == 1;
    const double percentualBase = parametros.field(u"PERCENTUAL_BASE"_s).asFloat();
    const bool servicoTransporte = percentualBase > 0 && parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() == 1;
    parametros.close();
    estado.textos.insert(u"IMPRIME_TIPO_NOTA"_s, QString::number(tipoNota));
    estado.textos.insert(u"RESPONSAVEL"_s, q.responsavel);

    const auto cabecalho = [&] { n.Imprime(kCabecalho); };
    cabecalho();

    PaginasNota paginas(kContinuacao, estado, {&p, [&](const Bloco& b) { n.Imprime(b); }, cabecalho});
    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    for (itens.first(); !itens.eof(); itens.next()) {
        const QStringList pedacos =
            Pedacos(frame::JuntaLinhas(itens.field(u"DESCRICAO"_s).asString()), kLarguraDescricao, kPedacosDescricao);
        paginas.Linha();
        paginas.Conta(1, itens.field(u"VALOR_TOTAL"_s).asFloat());
        estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(ipi ? kItemIpi : kItem, itens);
        for (qsizetype k = 1; k < pedacos.size(); ++k) {
            paginas.Linha();
            paginas.Conta(1);
            estado.textos.insert(u"DESCRICAO"_s, pedacos[k]);
            n.Imprime(kPedacoDescricao, itens);
        }
    }
    itens.close();
    // A note that went on over and filled its last sheet: "A TRANSPORTAR", and the totals on one
    // more sheet under "DE TRANSPORTE".
    if (paginas.pagina() > 1) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    // The body observation from 41, one line down when the last sheet's items reach 41.
    const int linhaObservacao = std::max(kLinhaObservacoes, estado.linha + 1);
    const QString corpo = frame::JuntaLinhas(nota.field(u"OBSERVACOES_CORPO"_s).asString());
    if (corpo.size() <= kObservacaoUmaLinha) {
        if (!corpo.isEmpty()) p.Imp(linhaObservacao, 9, corpo);
    } else {
        p.Imp(linhaObservacao, 9, corpo.left(kLarguraObservacao));
        const QString resto = corpo.mid(kLarguraObservacao, kLarguraObservacao);
        if (!resto.isEmpty()) p.Imp(linhaObservacao + 1, 9, resto);
    }

    const bool soap = frame::RamoAtividadeEmpresa(empresa) == u"SOAP";
    estado.textos.insert(u"ICMS_ZERADO"_s,
                         nota.field(u"BASE_ICMS_SUBSTITUICAO"_s).asFloat() > 0 && !soap ? u"S"_s : u"N"_s);
    n.Imprime(ipi ? kTotaisIpi : kTotais);
    n.Imprime(kTransportador);

    // The block from 57; the additional observations from 61, or under the block when it reaches 61.
    int ultimaBloco = 0;
    if (servicoTransporte) {
        ImprimeServicoTransporte(p, estado, kServicoTransporte,
                                 FreteResumo{nota.field(u"FRETE"_s).asFloat(), nota.field(u"ALIQUOTA_FRETE"_s).asFloat()},
                                 percentualBase);
        ultimaBloco = 61;
    } else {
        p.Imp(57, 10, u"Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"_s);
        estado.linha = 57;
        platform::Query& resumo = q.abre(q.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
        ImprimeResumoIcms(p, estado, resumo, kResumoLinha);
        resumo.close();
        ultimaBloco = estado.linha;
    }
    // Without additional observations the line is 61 whatever the block reached: the foot follows it.
    const QString adicionais = frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString());
    estado.linha = adicionais.isEmpty() ? kLinhaAdicionais
                                        : std::max(kLinhaAdicionais, ultimaBloco >= kLinhaAdicionais ? ultimaBloco + 1 : 0);
    for (int k = 0; k * kLarguraAdicionais < adicionais.size() && k < 4; ++k) {
        if (k > 0) ++estado.linha;
        p.Imp(estado.linha, 1, adicionais.mid(k * kLarguraAdicionais, kLarguraAdicionais));
    }

    if (empresa == 6) {
        platform::Query& base6 = q.abre(q.base6, "sequencial_nota_saida", seq);
        if (!base6.isEmpty())
            p.Imp(++estado.linha, 10,
                  u"BASE ICMS(R$ "_s + platform::formatFloat(u"##,###,##0.00"_s, base6.field(u"BASE_CALCULO"_s).asFloat()) + u')');
        base6.close();
    }
    p.Imp(++estado.linha, 10, u"FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."_s);
    n.Imprime(kRodape);
    if (empresa == 60) p.Imp(69, 115, u"Pedido No. - "_s + TextoDoCampo(nota.field(u"SEQUENCIAL_PEDIDO"_s)));
}

} // namespace

void ImpressaoNotaAvulsaMorvelo(const Chamada& chamada)
{
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        CorpoMorvelo(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes
