// The import forms' CFOP and situation rules on the item rows, bound through the field pipeline as
// each generation's rows say.
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/Preparada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/RegrasCampo.h"

#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

const QString kUfFornecedor = uR"(
SELECT uf FROM tulva_mat.fornecedor WHERE cgc = CAST(:cgc AS varchar) ORDER BY codigo_fornecedor LIMIT 1)"_s;

const QString kExcecaoCategoria = uR"(
SELECT count(*) FROM tulva_mat.categoria_excecao_uf_cfop
 WHERE uf = CAST(:uf AS varchar) AND sequencial_categoria_entrada = CAST(:categoria AS numeric))"_s;

// A situation's tax type by table; OPERACAO 'E' where the table keeps one per operation.
const QString kTipoIcms = u"SELECT codigo_tipo_tributacao FROM tulva_fis.situacao_tributaria WHERE codigo = CAST(:codigo AS varchar)"_s;
const QString kTipoIpi = uR"(
SELECT codigo_tipo_tributacao FROM tulva_fis.situacao_tributaria_ipi
 WHERE codigo_situacao_ipi = CAST(:codigo AS varchar) AND operacao = 'E')"_s;
const QString kPisCofins = uR"(
SELECT codigo_tipo_tributacao, COALESCE(aliq_pis_nao_cumulativo, aliq_pis_cumulativo) AS aliq_pis,
       COALESCE(aliq_cofins_nao_cumulativo, aliq_cofins_cumulativo) AS aliq_cofins
  FROM tulva_fis.situacao_tributaria_pis_cofins
 WHERE codigo_situacao_pis_cofins = CAST(:codigo AS varchar) AND operacao = 'E')"_s;

// The company's state, which the older forms' load does not keep.
const QString kUfEmpresa = u"SELECT uf FROM tulva_fis.empresa WHERE codigo_empresa = CAST(:empresa AS numeric)"_s;

// The nature's default IPI situation, which the oldest form copies into IpiPara.
const QString kCstPadraoIpi = uR"(
SELECT cst_padrao_ipi FROM tulva_mat.natureza_operacao
 WHERE codigo_natureza_operacao = CAST(:codigo AS numeric) AND operacao = 'E')"_s;

QString texto(const platform::Result& r)
{
    return r.rowCount() == 0 || r.isNull(0, 0) ? QString() : r.value(0, 0).toString();
}

} // namespace

bool MotorImportacao::excecaoCategoria()
{
    if (vPermiteTrasporteInterestadual != 1) return false;
    // Read once per state and category, not at each CFOP assigned.
    const double categoria = frame::TextoParaValor(tela.edt_CategoriaEntrada, 0);
    const QString chave = UfDestinatario + u'|' + QString::number(categoria, 'f', 0);
    if (const auto achada = excecoesCategoria_.find(chave); achada != excecoesCategoria_.end()) return achada->second;
    const bool excecao = preparada(banco_, excecaoCategoria_, kExcecaoCategoria)
                             .exec({{u"uf"_s, UfDestinatario}, {u"categoria"_s, categoria}})
                             .value(0, 0)
                             .toLongLong() > 0;
    excecoesCategoria_.emplace(chave, excecao);
    return excecao;
}

QString MotorImportacao::ufFornecedor()
{
    // The document's issuer does not change while its rows are edited: its state is read once.
    const auto achado = ufsFornecedor_.find(CNPJEmitente);
    if (achado != ufsFornecedor_.end()) return achado->second;
    const QString uf = texto(preparada(banco_, ufFornecedor_, kUfFornecedor).exec({{u"cgc"_s, CNPJEmitente}}));
    ufsFornecedor_.emplace(CNPJEmitente, uf);
    return uf;
}

QString MotorImportacao::ufEmpresaCfop()
{
    if (perfil_.leEstadoEmpresa) return UfDestinatario;
    if (!ufEmpresaLida_)
        ufEmpresaLida_ = texto(preparada(banco_, ufEmpresa_, kUfEmpresa).exec({{u"empresa"_s, CodigoEmpresa}}));
    return *ufEmpresaLida_;
}

platform::Params MotorImportacao::parametrosCandidatosCFOP(const QVariant& codigo)
{
    const bool cte = TipoDocumentoImportado != u"NFe"_s;
    const SwitchesCFOP s = switchesCFOP(perfil_.geracao, cte, RxMemoryData[u"CfopDe"_s].asString(), ufFornecedor(), ufEmpresaCfop(),
                                        perfil_.itens.excecaoCategoria && excecaoCategoria());
    ExisteRegraNFE = s.digito.has_value();
    return {{u"digito"_s, s.digito ? QVariant(*s.digito) : QVariant()},
            {u"tipo_natureza"_s, s.tipoNatureza.isEmpty() ? QVariant() : QVariant(s.tipoNatureza)},
            {u"codigo"_s, codigo}};
}

platform::Result MotorImportacao::candidatosCFOP(const QVariant& codigo)
{
    const platform::Params p = parametrosCandidatosCFOP(codigo);
    return preparada(banco_, candidatos_, QString::fromUtf8(kCandidatosCFOP)).exec(p);
}

std::optional<MotorImportacao::SituacaoLida> MotorImportacao::situacao(const char* tabela, const QString& codigo)
{
    if (codigo.isEmpty()) return std::nullopt;
    const QString chave = QString::fromLatin1(tabela) + u'|' + codigo;
    if (const auto achada = situacoes_.find(chave); achada != situacoes_.end()) return achada->second;
    const bool icms = qstrcmp(tabela, "ICMS") == 0, ipi = qstrcmp(tabela, "IPI") == 0;
    platform::Statement& st = icms  ? preparada(banco_, situacaoIcms_, kTipoIcms)
                              : ipi ? preparada(banco_, situacaoIpi_, kTipoIpi)
                                    : preparada(banco_, situacaoPisCofins_, kPisCofins);
    const platform::Result r = st.exec({{u"codigo"_s, codigo}});
    // Only what was found is kept: a code registered later is found then.
    if (r.rowCount() == 0) return std::nullopt;
    SituacaoLida lida{texto(r), {}, {}};
    if (!icms && !ipi) {
        lida.aliqPis = r.isNull(0, 1) ? QVariant() : r.value(0, 1);
        lida.aliqCofins = r.isNull(0, 2) ? QVariant() : r.value(0, 2);
    }
    situacoes_.emplace(chave, lida);
    return lida;
}

QString MotorImportacao::tipoTributacao(const char* tabela, const QString& codigo)
{
    const std::optional<SituacaoLida> s = situacao(tabela, codigo);
    return s ? s->tipo : QString();
}

bool MotorImportacao::aliquotaEditavel(ColunaAliquota coluna, const QString& codigo)
{
    const bool cte = TipoDocumentoImportado != u"NFe"_s;
    // An NF-e row's situation never opens a rate (no lookup); a row without a situation has no
    // taxed one, so its cell stays closed like any other untaxed row.
    const bool consulta = cte && !codigo.isEmpty();
    const char* const tabela = coluna == ColunaAliquota::Icms ? "ICMS" : coluna == ColunaAliquota::Ipi ? "IPI" : "PISCOFINS";
    return xml_import::aliquotaEditavel(perfil_.geracao, coluna, cte, consulta ? tipoTributacao(tabela, codigo) : QString(),
                                        permiteAlterarAliqPISCOFINS);
}

bool MotorImportacao::aliquotaEditavel(ColunaAliquota coluna)
{
    const char* const campo = coluna == ColunaAliquota::Icms ? "IcmsPara" : coluna == ColunaAliquota::Ipi ? "IpiPara" : "CofinsPara";
    return aliquotaEditavel(coluna, RxMemoryData[QString::fromLatin1(campo)].asString());
}

void MotorImportacao::ligaRegrasItens()
{
    platform::MemDataset& d = RxMemoryData;
    const RegrasItensGeracao& r = perfil_.itens;
    auto cte = [this] { return TipoDocumentoImportado != u"NFe"_s; };
    // A refusal: raised (the newest form), or told in its box and the edit cancelled without a
    // further message (the older forms, in every mode).
    auto recusa = [this](const QString& texto, platform::MessageKind caixa, const QString& legenda = {}) {
        if (!perfil_.itens.recusaEmCaixa) throw platform::Error(texto);
        if (caixa == platform::MessageKind::Advertencia) platform::Messages::advertencia(texto, legenda);
        else platform::Messages::informacao(texto, legenda);
        platform::abortSilently();
    };
    // A CT-e row's rate follows its situation: a situation that is not taxed zeroes it (the two
    // newer forms; the oldest leaves the rates alone).
    auto zeraSeNaoTributado = [this, cte, &r](const char* tabela, std::initializer_list<const char*> nomes) {
        return [this, cte, tabela, segue = r.aliquotaPorSituacao, aliquotas = std::vector<const char*>(nomes)](platform::Field& f) {
            if (!segue || !cte()) return;
            if (tipoTributacao(tabela, f.asString()).trimmed() == u"1"_s) return;
            for (const char* a : aliquotas) f.dataset()[QString::fromLatin1(a)].setValue(0.0);
        };
    };
    auto existe = [this, recusa](const char* tabela, const char* erro) {
        return [this, recusa, tabela, erro](const QString& codigo) {
            if (codigo.isEmpty()) return;
            if (!situacao(tabela, codigo))
                recusa(situacaoRecusada(perfil_.geracao, nNF, QString::fromUtf8(erro)), platform::MessageKind::Informacao);
        };
    };

    ligaRegras(d[u"CfopPara"_s], {{}, [this, recusa](platform::Field& f) {
                                      if (!Confere || f.isNull()) return;
                                      const RegrasItensGeracao& r = perfil_.itens;
                                      // A code that is not a number is no nature: refused like an unregistered one
                                      // instead of reaching the statements' numeric cast as a database error.
                                      const QString cfop = f.asString().trimmed();
                                      const bool numerico = !cfop.isEmpty() && std::all_of(cfop.cbegin(), cfop.cend(), [](QChar c) {
                                          return c >= u'0' && c <= u'9';
                                      });
                                      if (numerico && candidatosCFOP(cfop).rowCount() > 0) {
                                          // The oldest form's nature brings its default IPI situation.
                                          if (r.cstPadraoIpi) {
                                              const QString cst = texto(preparada(banco_, cstPadraoIpi_, kCstPadraoIpi).exec({{u"codigo"_s, cfop}}));
                                              if (!cst.isEmpty()) f.dataset()[u"IpiPara"_s].setValue(cst);
                                          }
                                          return;
                                      }
                                      if (r.direcao != RegrasItensGeracao::Direcao::Nenhuma) {
                                          if (!r.recusaEmCaixa) validaCFOPOperacao();
                                          else if (const QString direcao = direcaoRecusada(); !direcao.isEmpty())
                                              recusa(direcao, platform::MessageKind::Advertencia);
                                      }
                                      recusa(QString::fromUtf8(r.cfopRecusado),
                                             r.direcao == RegrasItensGeracao::Direcao::Nenhuma ? platform::MessageKind::Informacao
                                                                                              : platform::MessageKind::Advertencia,
                                             QString::fromUtf8(r.legendaCfop));
                                  },
                                  {}});
    ligaRegras(d[u"IcmsPara"_s], {{}, [this, existe](platform::Field& f) {
                                      if (Confere) existe("ICMS", "ICMS inválido.")(f.asString());
                                  },
                                  zeraSeNaoTributado("ICMS", {"AliquotaIcms"})});
    ligaRegras(d[u"IpiPara"_s], {{}, [this, existe](platform::Field& f) {
                                     if (Confere) existe("IPI", "IPI inválido.")(f.asString());
                                 },
                                 [this, existe, zeraSeNaoTributado](platform::Field& f) {
                                     if (!Confere) return;
                                     existe("IPI", "IPI inválido.")(f.asString());
                                     zeraSeNaoTributado("IPI", {"AliquotaIPI"})(f);
                                 }});
    ligaRegras(d[u"CofinsPara"_s],
               {{}, [this, existe](platform::Field& f) {
                    if (!Confere || f.isNull()) return;
                    existe("PISCOFINS", "PIS/Cofins inválido.")(f.asString());
                    // The older forms only ask that the situation exists.
                    if (!perfil_.itens.taxasPisCofins) return;
                    // The situation's rates, non-cumulative before cumulative; without a rate a taxed
                    // situation leaves the row's, any other gives 0.
                    const std::optional<SituacaoLida> s = situacao("PISCOFINS", f.asString());
                    if (!s) return;
                    const bool tributado = s->tipo.trimmed() == u"1"_s;
                    platform::Dataset& d = f.dataset();
                    for (const auto& [taxa, aliquota, base] : {std::tuple{s->aliqPis, u"AliquotaPis"_s, u"BaseCalculoPIS"_s},
                                                               std::tuple{s->aliqCofins, u"AliquotaCofins"_s, u"BaseCalculoCofins"_s}}) {
                        if (taxa.isNull() && tributado) continue;
                        d[aliquota].setValue(taxa.isNull() ? 0.0 : taxa.toDouble());
                        if (d[base].asFloat() == 0 && d[aliquota].asFloat() > 0) d[base].setValue(d[u"ProdutoValorLiquido"_s].asFloat());
                    }
                },
                zeraSeNaoTributado("PISCOFINS", {"AliquotaCofins", "AliquotaPis"})});
    // "% Redução" (the newest form): only "020" and "070" take one; unattended the refusal raises,
    // else its dialog, the cell emptied (not the old value back: the reduction no longer fits the
    // situation) and the focus on ICMS "PARA", where the fault is. The mapping's own reductions
    // are the document's, not typed.
    if (!r.reducao) return;
    ligaRegras(d[u"ReducaoIcms"_s], {[this](platform::Field& f) {
                                         if (mapeando_ || f.isNull()) return;
                                         const QString erro = validaReducaoIcms(f.dataset()[u"IcmsPara"_s].asString());
                                         if (erro.isEmpty()) return;
                                         if (ImportacaoMultiCTeAtiva) throw platform::Error(erro);
                                         platform::Messages::erro(erro);
                                         // The typed value is replaced by nothing through the same
                                         // pipeline (an empty reduction is accepted) and stored.
                                         f.clear();
                                         if (focaColuna) focaColuna(u"IcmsPara"_s);
                                     },
                                     {},
                                     {}});
}

QString MotorImportacao::direcaoRecusada()
{
    const bool cte = TipoDocumentoImportado != u"NFe"_s;
    return xml_import::validaCFOPOperacao(perfil_.geracao, nNF, cte, RxMemoryData[u"CfopDe"_s].asString(), RxMemoryData[u"CfopPara"_s].asString(),
                                          UF, UfDestinatario, cte && perfil_.itens.excecaoCategoria && excecaoCategoria());
}

void MotorImportacao::validaCFOPOperacao()
{
    const QString erro = direcaoRecusada();
    if (!erro.isEmpty()) throw platform::Error(erro);
}

} // namespace tulva::entry_notes::xml_import
