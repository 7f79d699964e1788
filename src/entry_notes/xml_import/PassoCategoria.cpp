// The category step: in the newest form the category's flags into the engine, the mapping once,
// the columns the category governs, a CT-e's titles, the link panels and the automatic-tax
// decision; in the older forms the category read and mapped once, then a CT-e's titles. The
// window shows what telaCategoria and tela say; the unattended callers call the same step.
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/tax_rules/RegraImpostoEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TitulosImportacao.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// q_CategoriaEntrada: the category's row with the defaults the step applies.
const char* const kCategoriaEntrada = R"(
SELECT numero AS "Código", descricao AS "Descrição", relacionar_documentos, COALESCE(devolucao, 0) AS devolucao,
       COALESCE(realizar_apontamento_ret_rem, 0) AS realizar_apontamento_ret_rem, utiliza_quantidade_caixa, nota_complemento,
       COALESCE(servicos, 0) AS servicos, id_modalidade_transporte,
       COALESCE(solicitar_boletim_ocorrencia, 0) AS solicitar_boletim_ocorrencia, COALESCE(contrato_despesa, 0) AS contrato_despesa,
       COALESCE(exige_ordem_compra_animais, 0) AS exige_ordem_compra_animais,
       COALESCE(imprime_nota_devolucao, 0) AS imprime_nota_devolucao, COALESCE(frete, 0) AS frete, empenho_frete,
       objeto_custo_frete, COALESCE(permitir_transp_interestadual, 0) AS permitir_transp_interestadual,
       COALESCE(obter_conta_doc_referenciado, 0) AS obter_conta_doc_referenciado
  FROM tulva_mat.categoria_nota_entrada
 WHERE numero = CAST(:sequencial_categoria_entrada AS numeric))";

// Q_SituacaoTributaria: the ICMS situation's tax type and reduction type.
const char* const kSituacaoTributaria = R"(
SELECT codigo_tipo_tributacao AS tipo_tributacao_icms, substituicao_tributaria, codigo_tipo_reducao AS tipo_reducao_icms
  FROM tulva_fis.situacao_tributaria
 WHERE codigo ~ '^[0-9]+$' AND CAST(codigo AS numeric) = CAST(:SITUACAO_ICMS AS numeric)
 ORDER BY codigo
 LIMIT 1)";

// The older forms' q_CategoriaEntrada: the key, the name and the few columns the form reads.
QString categoriaAnterior(const char* colunas)
{
    return u"SELECT numero AS \"Código\", descricao AS \"Descrição\", "_s + QString::fromUtf8(colunas)
           + u" FROM tulva_mat.categoria_nota_entrada WHERE numero = CAST(:sequencial_categoria_entrada AS numeric)"_s;
}

QDate dataTela(const QString& texto) { return QDate::fromString(texto, u"dd/MM/yyyy"_s); }

} // namespace

int MotorImportacao::categoriaInt(const char* coluna) const
{
    if (q_CategoriaEntrada.rowCount() == 0) return 0;
    // A flag the form's category query does not select (the older forms read few) counts as 0.
    const int c = q_CategoriaEntrada.columnIndex(QString::fromLatin1(coluna));
    if (c < 0) return 0;
    const QVariant v = q_CategoriaEntrada.value(0, c);
    return v.isNull() ? 0 : v.toInt();
}

void MotorImportacao::categoriaEntradaExit()
{
    const PassoCategoriaGeracao& passo = perfil_.passoCategoria;
    TelaCategoria& t = telaCategoria;
    t.focoCategoria = false;
    // 1. and 2.
    if (passo.completo) vRealizaApontamentoRetornoNotaRemessa = vIdModalidadeTransporte = vCategoriaServico = 0;
    const QString texto = tela.edt_CategoriaEntrada.trimmed();
    // A box emptied or holding no number names no category (looked up, its text would fail the
    // numeric key and the caller's transaction with it).
    t.lblCategoria = platform::parseDecimal(texto)
                         ? frame::BuscaValor(banco_, u"TULVA_MAT.CATEGORIA_NOTA_ENTRADA"_s, u"DESCRICAO"_s, u"NUMERO"_s, texto).toString()
                         : QString();
    // 3.
    const double valor = frame::TextoParaValor(texto, 0);
    if (!passo.completo) {
        categoriaAnteriorExit(valor);
        if (passo.preenchimento) {
            tela.lbPreenchimento = faltaPreenchimento(tela.edt_Data, texto);
            // The automatic-tax decision stays the one made when the form was shown.
            if (HabilitaDesabilitaColunasImpostoAuto) HabilitaDesabilitaColunasImpostoAuto(*this);
        }
        categoriaDoPasso_ = texto;
        return;
    }
    if (valor > 0) {
        if (valor != old_Categoria) permiteAlterarAliqPISCOFINS = false;
        q_CategoriaEntrada = banco_.exec(QString::fromUtf8(kCategoriaEntrada), {{u"sequencial_categoria_entrada"_s, valor}});
        t.QtdeXCPC = categoriaInt("utiliza_quantidade_caixa") == 1;
        if (q_CategoriaEntrada.rowCount() == 0) {
            t.focoCategoria = true;
            throw platform::Error(u"Categoria de entrada não cadastrada"_s);
        }
        SeqCategoriaEntrada = valor;
        if (old_Categoria == 0) {
            buscaDeParaCategoria();
            consolidaOrdensCompra();
        }
        vRealizaApontamentoRetornoNotaRemessa = categoriaInt("realizar_apontamento_ret_rem");
        vCategoriaServico = categoriaInt("servicos");
        vIdModalidadeTransporte = categoriaInt("id_modalidade_transporte");
        vPermiteTrasporteInterestadual = categoriaInt("permitir_transp_interestadual");
        t.quantidadesEditaveis = categoriaInt("devolucao") == 1 || categoriaInt("nota_complemento") == 1;
        geraTitulosAutomaticos();
    }
    // 5.
    t.NotaRemessa = vRealizaApontamentoRetornoNotaRemessa == 1;
    // 6. Only with items: the "% Redução" column by the current item's ICMS situation, then the
    // link lists emptied and the panels of the category.
    if (RxMemoryData.recordCount() > 0) {
        // The supplier's situation as a number: empty or unreadable counts as 0.
        const double icms = frame::TextoParaValor(RxMemoryData[u"IcmsDe"_s].asString().trimmed(), 0);
        const platform::Result s = banco_.exec(QString::fromUtf8(kSituacaoTributaria), {{u"SITUACAO_ICMS"_s, icms}});
        const int tipo = s.rowCount() ? s.value(0, u"tipo_tributacao_icms"_s).toInt() : 0;
        const int reducao = s.rowCount() ? s.value(0, u"tipo_reducao_icms"_s).toInt() : 0;
        t.ReducaoIcms = tipo == 1 && reducao != 0;
        if (tipo == 1 && reducao == 0 && (RxMemoryDataAux.state() == platform::DatasetState::Edit
                                          || RxMemoryDataAux.state() == platform::DatasetState::Insert)) {
            RxMemoryDataAux[u"ReducaoIcms"_s].setValue(0.0);
            RxMemoryData.edit();
            RxMemoryData[u"ReducaoIcms"_s].setValue(0.0);
        }
        // limpaVinculosCategoria: the links emptied (the order memo keeps its lines).
        NumeroTitulo.clear();
        SeqTituloPagar = 0;
        tela.edtContrato.clear();
        tela.txtContrato.clear();
        tela.edtParcela.clear();
        tela.txtValor.clear();
        tela.edtDataVencimento.clear();
        if (perfil_.temDistribuicaoEOrdens) esvazia(RxMemoryOrdemCompra);
        esvazia(RxMemoryBO);
        esvazia(RxMemoryOcAnimais);
        // configuraGruposCategoria
        const PaineisCategoria p = paineisCategoria(categoriaInt("solicitar_boletim_ocorrencia"), categoriaInt("contrato_despesa"),
                                                    categoriaInt("exige_ordem_compra_animais"), TipoDocumentoImportado == u"NFe"_s,
                                                    usaNovaDevolucaoFinanceira(frame::LeConfig(banco_, u"INICIO_NOVA_DEV_FINANCEIRA"_s),
                                                                               dataTela(tela.edt_Data)));
        solicita_boletim_ocorrencia = p.solicita_boletim_ocorrencia;
        contrato_despesa = p.contrato_despesa;
        ordem_compra_animais = p.ordem_compra_animais;
        t.paineis = p;
    }
    // 7.
    tela.lbPreenchimento = faltaPreenchimento(tela.edt_Data, texto);
    // 8.
    if (HabilitaDesabilitaImpostoEntradaAutomatico) HabilitaDesabilitaImpostoEntradaAutomatico(*this);
    categoriaDoPasso_ = texto;
}

void MotorImportacao::categoriaAnteriorExit(double valor)
{
    if (!(valor > 0)) return;
    // The category is read and its mappings applied only while none was applied on this form;
    // a later category changes the titles only.
    if (old_Categoria == 0) {
        q_CategoriaEntrada =
            banco_.exec(categoriaAnterior(perfil_.passoCategoria.colunas), {{u"sequencial_categoria_entrada"_s, valor}});
        if (q_CategoriaEntrada.rowCount() == 0) {
            telaCategoria.focoCategoria = true;
            const QString texto = perfil_.passoCategoria.prefixoRecusa ? nNF + u" - Categoria de entrada não cadastrada"_s
                                                                       : u"Categoria de entrada não cadastrada"_s;
            // Nobody answers a box in an unattended run: the text is raised there.
            if (ImportacaoMultiCTeAtiva) throw platform::Error(texto);
            platform::Messages::informacao(texto, u".:: Informação ::."_s);
            platform::abortSilently();
        }
        old_Categoria = valor;
        buscaDeParaCategoria();
        if (perfil_.passoCategoria.ordensCompra) consolidaOrdensCompra();
    }
    SeqCategoriaEntrada = valor;
    geraTitulosAutomaticos();
}

bool MotorImportacao::categoriaPendente() const
{
    return edt_CategoriaEntradaExit && tela.edt_CategoriaEntrada.trimmed() != categoriaDoPasso_;
}

void MotorImportacao::aplicaCategoriaPendente()
{
    if (categoriaPendente()) edt_CategoriaEntradaExit(*this);
}

void MotorImportacao::habilitaImpostoEntradaAutomatico()
{
    const bool ativo = tax_rules::ImpostoEntradaAutomaticoAtivo(banco_);
    vDataImpostoEntradaAutomatico = ativo ? tax_rules::InicioImpostoEntradaAutomatico(banco_) : QVariant();
    vImpostoEntradaAutomatico = impostoEntradaAutomaticoAplica(ativo, vDataImpostoEntradaAutomatico, dataTela(tela.edt_Data));
    tela.btnVisualizaRegrasImpostos = vImpostoEntradaAutomatico;
    if (HabilitaDesabilitaColunasImpostoAuto) HabilitaDesabilitaColunasImpostoAuto(*this);
}

} // namespace tulva::entry_notes::xml_import
