#include "entry_notes/list/ImportacaoMultiCte.h"

#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "entry_notes/list/GeracaoEntradaXml.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Uncaught.h"
#include "platform/XmlSchema.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::list {

namespace {

// NotificarErroMultiCTE for the life of one import: what reaches the application's error handler
// meanwhile (an error raised inside nested message processing) is recorded in the CT-e's column;
// the handler in place before is back when the scope ends, on every exit. What is no
// std::exception, or whose recording fails, goes to the handler in place before.
class NotificaErroMultiCte {
public:
    explicit NotificaErroMultiCte(std::function<void(const QString&)> grava)
        : grava_(std::move(grava)), anterior_(platform::setUncaughtHandler([this](std::exception_ptr e) { notifica(e); }))
    {
    }
    ~NotificaErroMultiCte() { platform::setUncaughtHandler(std::move(anterior_)); }
    NotificaErroMultiCte(const NotificaErroMultiCte&) = delete;
    NotificaErroMultiCte& operator=(const NotificaErroMultiCte&) = delete;

private:
    void notifica(std::exception_ptr erro) noexcept
    {
        try {
            try {
                std::rethrow_exception(erro);
            } catch (const std::exception& e) {
                grava_(platform::MensagemDe(e));
                return;
            }
        } catch (...) {
            erro = std::current_exception();
        }
        const platform::UncaughtHandler deste = platform::setUncaughtHandler(anterior_);
        platform::ReportUncaught(erro);
        platform::setUncaughtHandler(deste);
    }

    std::function<void(const QString&)> grava_;
    platform::UncaughtHandler anterior_;
};

} // namespace

ParametrosMultiCte LeParametrosMultiCte(platform::Connection& banco, double empresa)
{
    const platform::Result r = banco.exec(uR"(
        SELECT COALESCE(p.multicte_categoria, 0), COALESCE(p.multicte_comp_categoria, 0),
               COALESCE(p.multicte_conta_contabil, 0), COALESCE(p.multicte_objeto_custo, 0),
               c.descricao AS descr_conta_contabil_mc, o.descricao AS descr_objeto_custo_mc,
               COALESCE(c.possui_centro_custo, 0), c.conta
          FROM tulva_ven.parametros p
          JOIN tulva_fis.conta_contabil c ON c.codigo_conta_contabil = p.multicte_conta_contabil
          LEFT JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = p.multicte_objeto_custo
         WHERE (p.codigo_empresa = :empresa
                OR p.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
           AND (c.codigo_empresa = :empresa
                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
         ORDER BY (p.codigo_empresa = :empresa) DESC
         LIMIT 1)"_s,
                                          {{u"empresa"_s, empresa}});
    ParametrosMultiCte p;
    if (r.rowCount() == 0) return p;
    p.categoria = r.value(0, 0).toInt();
    p.categoriaComplementar = r.value(0, 1).toInt();
    p.contaContabil = r.value(0, 2).toDouble();
    p.objetoCusto = r.value(0, 3).toDouble();
    p.descricaoConta = r.value(0, 4).toString();
    p.descricaoObjetoCusto = r.value(0, 5).toString();
    p.possuiCentroCusto = r.value(0, 6).toInt();
    p.conta = r.value(0, 7).toDouble();
    return p;
}

bool GeraEntradaMultiCTe(platform::Connection& banco, double empresa, const LinhaMultiCte& linha, int categoria,
                         const ParametrosMultiCte& parametros, QWidget* dono)
{
    const auto grava = [&](const QString& texto) { GravaLogErroMultiCTE(banco, linha.tipo, linha.protocolo, texto); };
    if (linha.xml.trimmed().isEmpty()) {
        grava(u"Erro ao importar XML do CTe: Chave de Acesso: "_s + linha.chave + u" não encontrada!"_s);
        return false;
    }
    const auto& fabrica = FabricaImportacao();
    if (!fabrica) {
        grava(QString::fromUtf8(kImportacaoIndisponivel));
        return false;
    }
    const QByteArray texto = linha.xml.toUtf8();
    const NotificaErroMultiCte notifica(grava);
    std::unique_ptr<ImportacaoDocumentoFornecedor> importacao;
    try {
        // The received text reaches the import only once it passes its schema (a 3.00, whose
        // package is not at hand, well-formed with its key).
        platform::readSupplierDocument(texto, platform::SupplierDocumentKind::CTe);
        const QString versao = VersaoXML(texto, u"CTE"_s);
        if (!linha.qualquerVersao && versao != u"3.00"_s && versao != u"4.00"_s)
            throw platform::Error(u"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"_s);
        importacao = fabrica(banco, dono);
        importacao->carrega(texto, u"CTE"_s);
    } catch (const platform::Abort& e) {
        grava(u"Erro ao importar XML: "_s + QString::fromUtf8(e.what()) + u" - Chave de Acesso: "_s + linha.chave);
        return false;
    } catch (const std::exception& e) {
        // A schema's refusal lists every fault a line: the column keeps the first.
        grava(u"Erro ao importar XML: "_s + platform::MensagemDe(e).section(u'\n', 0, 1) + u" - Chave de Acesso: "_s + linha.chave);
        return false;
    }
    importacao->CodigoEmpresa = empresa;
    importacao->UfEmpresa = banco.scalar(u"SELECT uf FROM tulva_fis.empresa WHERE codigo_empresa = :empresa"_s, {{u"empresa"_s, empresa}}).toString();
    importacao->nChaveAcesso = linha.chave;
    importacao->nEspecie = u"CTE"_s;
    importacao->MultiCte_CONTA = parametros.conta;
    importacao->MultiCte_OBJETO_CUSTO = parametros.objetoCusto;
    importacao->MultiCte_DESCR_CONTA_CONTABIL_MC = parametros.descricaoConta;
    importacao->MultiCte_DESCR_OBJETO_CUSTO_MC = parametros.descricaoObjetoCusto;
    importacao->DataEmissao = linha.emissao;
    // Only what the import itself raises is this CT-e's error.
    try {
        importacao->gravaSemJanela(categoria);
        return true;
    } catch (const platform::Abort& e) {
        grava(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        grava(QString::fromUtf8(e.what()));
    }
    return false;
}

void RegistraImportacaoCTeMultiCte()
{
    SlotImportacaoCTeMultiCte() = [](platform::Connection& banco, double empresa, const LinhaMultiCte& linha, int categoria,
                                     const ParametrosMultiCte& parametros, QWidget* dono) {
        // The entry-note list the import forms refer to, prepared as its show does but never
        // shown, released with the import.
        const auto lista = std::make_unique<TF_Nota_Entrada_Novo>(dono);
        lista->FormShow();
        return GeraEntradaMultiCTe(banco, empresa, linha, categoria, parametros, dono);
    };
}

} // namespace tulva::entry_notes::list
