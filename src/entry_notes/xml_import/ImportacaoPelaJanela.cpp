/*
 * Runs the import of a supplier's document through an import window, behind an interface whose
 * factory is registered at the end. Loading picks a form generation from the XML, makes the window
 * and starts its engine; setting the category and showing the dialog then work on that same window
 * and throw when there is none. The unattended save starts from the kept XML text instead and
 * replaces the window whenever a form is asked for. Callers set their parameters as fields of the
 * base class, which are copied into the engine or passed on at the save.
 */
#include "entry_notes/xml_import/ImportacaoPelaJanela.h"

#include "entry_notes/xml_import/EntregaNaLista.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/XmlSchema.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// The newest-generation form (NF-e 4.00, CT-e 3.00 and 4.00) for the interactive road, the
// middle one for a CT-e of another version (only the unattended road takes those); the unattended
// save makes the form of the CT-e's version anew (ImportacaoAutomaticaCTe). The window is
// released with the import.
class ImportacaoPelaJanela final : public ImportacaoDocumentoFornecedor {
public:
    ImportacaoPelaJanela(platform::Connection& banco, QWidget* dono) : banco_(banco), dono_(dono) {}
    ~ImportacaoPelaJanela() override { delete janela_.data(); }

    void carrega(const QByteArray& texto, const QString& especie) override
    {
        texto_ = texto;
        delete janela_.data();
        janela_ = CriaJanela(GeracaoDaCarga(texto, especie), banco_, dono_);
        MotorImportacao& motor = janela_->motor();
        // Goes before the species is set, since passaCampos may write the caller's own nEspecie
        // and the argument must win; ExecutaWS comes last, once the engine has its fields and the
        // XML.
        passaCampos(motor);
        motor.nEspecie = especie;
        motor.XMLDocument1 = texto;
        motor.ExecutaWS(especie);
    }

    QString CNPJEmitente() const override { return janela_ ? janela_->motor().CNPJEmitente : QString(); }

    void categoriaEntrada(int categoria) override
    {
        MotorImportacao& motor = carregado();
        motor.tela.edt_CategoriaEntrada = QString::number(categoria);
        // The field is set from code, so its exit handler is called by hand; a form may have none.
        if (motor.edt_CategoriaEntradaExit) motor.edt_CategoriaEntradaExit(motor);
    }

    void mostraModal() override
    {
        // Copied a second time so that fields the caller changed after carrega reach the engine.
        passaCampos(carregado());
        // Saved, the note is handed over to the caller's list as the XML dialog's is.
        if (lista && janela_->motor().perfil().gravacao.vinculos) EntregaNaLista(*janela_, *lista);
        platform::Dialogs::exec(*janela_);
    }

    void gravaSemJanela(int categoria) override
    {
        const AjustesImportacao ajustes{CodigoEmpresa, u"CTE"_s, nChaveAcesso, UfEmpresa, codigo_fornecedor};
        const AjustesMultiCte multiCte{MultiCte_CONTA, MultiCte_OBJETO_CUSTO, MultiCte_DESCR_CONTA_CONTABIL_MC,
                                       MultiCte_DESCR_OBJETO_CUSTO_MC, categoria, DataEmissao};
        // Each call destroys the previous window, so an engine reference from an earlier call is
        // dead after the next one.
        const auto abre = [this](Geracao g) -> MotorImportacao& {
            delete janela_.data();
            janela_ = CriaJanela(g, banco_, dono_);
            return janela_->motor();
        };
        ImportacaoAutomaticaCTe(abre, ajustes, texto_, multiCte, banco_);
    }

private:
    static Geracao GeracaoDaCarga(const QByteArray& texto, const QString& especie)
    {
        if (especie != u"CTE"_s) return Geracao::V3;
        const QString versao = platform::xmlAttribute(texto, u"cteProc"_s, u"versao"_s);
        // A CT-e of "2.00" gives V2; one whose version is not found counts as the newest.
        return versao == u"3.00"_s || versao == u"4.00"_s || versao.isEmpty() ? Geracao::V3 : Geracao::V2;
    }
    MotorImportacao& carregado()
    {
        if (!janela_) throw platform::Error(u"Nenhum documento carregado para a importação."_s);
        return janela_->motor();
    }
    void passaCampos(MotorImportacao& motor) const
    {
        motor.CodigoEmpresa = CodigoEmpresa;
        motor.UfEmpresa = UfEmpresa;
        motor.nChaveAcesso = nChaveAcesso;
        // An empty species or a supplier code of 0 means "not given" and leaves the engine's value
        // alone; the other fields overwrite it even when empty.
        if (!nEspecie.isEmpty()) motor.nEspecie = nEspecie;
        if (codigo_fornecedor != 0) motor.codigo_fornecedor = codigo_fornecedor;
        motor.MultiCte_CONTA = MultiCte_CONTA;
        motor.MultiCte_OBJETO_CUSTO = MultiCte_OBJETO_CUSTO;
        motor.MultiCte_DESCR_CONTA_CONTABIL_MC = MultiCte_DESCR_CONTA_CONTABIL_MC;
        motor.MultiCte_DESCR_OBJETO_CUSTO_MC = MultiCte_DESCR_OBJETO_CUSTO_MC;
    }

    platform::Connection& banco_;
    QWidget* dono_;
    QByteArray texto_;
    // Becomes null by itself if the window is destroyed elsewhere, so the deletes above cannot
    // free it twice.
    QPointer<JanelaImportacao> janela_;
};

} // namespace

void RegistraImportacaoDocumento()
{
    FabricaImportacao() = [](platform::Connection& banco, QWidget* dono) -> std::unique_ptr<ImportacaoDocumentoFornecedor> {
        return std::make_unique<ImportacaoPelaJanela>(banco, dono);
    };
}

} // namespace tulva::entry_notes::xml_import
