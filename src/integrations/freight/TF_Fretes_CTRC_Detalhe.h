#pragma once

#include "frame/TF_DetailGrid2.h"
#include "integrations/freight/RegrasFrete.h"
#include "platform/Sql.h"

#include <QPointer>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace tulva::platform {
class Connection;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DataAware;
class DataSource;
class MemDataset;
class Query;
class TNumEdit;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::integrations::freight {

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

// "Detalhes Fretes": one freight bill of the register, on the register's own row (its Q_Fretes),
// in three pages: "&CTRC" (number, dates, parties, vehicle, the freight's composition and its
// CFOP), "Dados Adicionais" (cities, observation, insurance) and "&Nota Fiscal Transportada" (the
// goods and the notes the bill carries, edited in "Frete CTRC - Notas Fiscais Transportadas").
//
// A new bill gets its key, its number (RegrasFrete: EscolheNumeracao), its series, the
// workstation's date, "Pago" and "Sebo". The exits of the code boxes show what the codes name and
// copy the addresses, the vehicle and the price; the freight value, ICMS and totals follow the
// rules of RegrasFrete; the CFOP comes from the two states. Before the bill is posted the save
// checks of ChecagensGravacao run in order (a refusal shows its page and field and stops the save,
// leaving the user's values in edit). A released bill (LIBERADO 1) opens with its pages disabled.
class TF_Fretes_CTRC_Detalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC* registro);
    ~TF_Fretes_CTRC_Detalhe() override;

    TF_Fretes_CTRC* Registro() const { return registro_; }
    TF_Frete_CTRC_Nota* NotaForm() const { return nota_; }

    QTabWidget* PageControl1 = nullptr;
    QWidget* TS_CTRC = nullptr;
    QWidget* TS_DadosAdicionais = nullptr;
    QWidget* TS_NotaFiscal = nullptr;

    // "&CTRC"
    platform::DBEdit* edtCodigo = nullptr;
    platform::DBEdit* edtNumero = nullptr;
    platform::DBDateEdit* edtEmissao = nullptr;
    platform::DBDateEdit* edtRetorno = nullptr;
    platform::DBDateEdit* edtPrevisaoEntrega = nullptr;
    platform::DBEdit* edtSerie = nullptr;
    platform::DBRadioGroup* rgQuemPaga = nullptr;
    platform::DBRadioGroup* rgTipoPreco = nullptr;
    platform::DBRadioGroup* rgTipoViagem = nullptr;
    platform::DBRadioGroup* rgTipoServico = nullptr;
    platform::DBEdit* edtRemetente = nullptr;
    QPushButton* btnRemetente = nullptr;
    platform::DBCheckBox* cbPrRuralRemetente = nullptr;
    platform::DBEdit* edtPropriedadeRemetente = nullptr;
    QPushButton* btnPropriedadeRemetente = nullptr;
    platform::DBEdit* edtDestinatario = nullptr;
    QPushButton* btnDestinatario = nullptr;
    platform::DBCheckBox* cbPrRuralDestinatario = nullptr;
    platform::DBEdit* edtPropriedadeDestinatario = nullptr;
    QPushButton* btnPropriedadeDestinatario = nullptr;
    platform::DBEdit* edtEnderecoDestinatario = nullptr;
    platform::DBEdit* edtCidadeDestinatario = nullptr;
    platform::DBEdit* edtUfDestinatario = nullptr;
    platform::DBEdit* edtConsignatario = nullptr;
    QPushButton* btnConsignatario = nullptr;
    platform::DBEdit* edtEnderecoConsignatario = nullptr;
    platform::DBEdit* edtCidadeConsignatario = nullptr;
    platform::DBEdit* edtUfConsignatario = nullptr;
    platform::DBEdit* edtVeiculo = nullptr;
    QPushButton* btnVeiculo = nullptr;
    platform::DBEdit* edtMarca = nullptr;
    platform::DBEdit* edtPlaca = nullptr;
    platform::DBEdit* edtUfPlaca = nullptr;
    QPushButton* btnUfPlaca = nullptr;
    platform::DBEdit* edtPlacaCarreta = nullptr;
    platform::DBEdit* edtCidadePlaca = nullptr;
    QPushButton* btnCidadePlaca = nullptr;
    platform::DBEdit* edtTransportadora = nullptr;
    QPushButton* btnTransportadora = nullptr;
    platform::DBEdit* edtMotorista = nullptr;
    QPushButton* btnMotorista = nullptr;
    platform::DBEdit* edtViagem = nullptr;
    QPushButton* btnViagem = nullptr;
    platform::TNumEdit* edtPesoFrete = nullptr;
    platform::DBEdit* edtPrecoFrete = nullptr;
    QPushButton* btnPrecoFrete = nullptr;
    QLabel* lblDescricaoPreco = nullptr;
    QLabel* lblValorTonelada = nullptr;
    platform::TNumEdit* edtValorFrete = nullptr;
    platform::TNumEdit* edtSecCat = nullptr;
    platform::TNumEdit* edtDespesas = nullptr;
    platform::TNumEdit* edtPedagio = nullptr;
    platform::TNumEdit* edtOutros = nullptr;
    platform::TNumEdit* edtBaseCalculo = nullptr;
    platform::TNumEdit* edtAliquota = nullptr;
    platform::TNumEdit* edtIcms = nullptr;
    platform::DBEdit* edtSituacaoTributaria = nullptr;
    QPushButton* btnSituacaoTributaria = nullptr;
    platform::TNumEdit* edtAliquotaReducao = nullptr;
    platform::TNumEdit* edtTotal = nullptr;
    platform::DBEdit* edtCFOP = nullptr;
    QPushButton* btnCFOP = nullptr;

    // "Dados Adicionais"
    platform::DBEdit* edtColeta = nullptr;
    QPushButton* btnColeta = nullptr;
    platform::DBEdit* edtEntrega = nullptr;
    QPushButton* btnEntrega = nullptr;
    platform::DBMemo* mmObservacao = nullptr;
    QPushButton* btnObservacaoPadrao = nullptr;
    QPushButton* btnConservacao = nullptr;
    platform::DBEdit* edtRNTRC = nullptr;
    platform::DBEdit* edtSeguradora = nullptr;
    platform::DBEdit* edtApolice = nullptr;
    platform::DBEdit* edtAverbacao = nullptr;
    platform::DBLookupComboBox* cbResponsavelSeguro = nullptr;

    // "&Nota Fiscal Transportada"
    QGroupBox* gbMercadoria = nullptr;
    platform::DBEdit* edtNatureza = nullptr;
    QPushButton* btnNatureza = nullptr;
    platform::TNumEdit* edtVolumes = nullptr;
    platform::DBEdit* edtEspecie = nullptr;
    platform::TNumEdit* edtPesoFatura = nullptr;
    platform::TNumEdit* edtM3Litros = nullptr;
    platform::TNumEdit* edtTotalFatura = nullptr;
    platform::DBLookupComboBox* cbUnidadeMedida = nullptr;
    platform::DBGrid* grdNotas = nullptr;
    QPushButton* btnIncluiNota = nullptr;
    QPushButton* btnAlteraNota = nullptr;
    QPushButton* btnExcluiNota = nullptr;

    platform::Query* Q_Notas = nullptr;
    platform::DataSource* DS_Notas = nullptr;
    platform::UpdateSql* UPD_Notas = nullptr;
    platform::MemDataset* M_ResponsavelSeguro = nullptr;
    platform::MemDataset* M_UnidadeMedida = nullptr;

    // The value per ton of the chosen price (0 without one).
    double ValorTonelada() const { return valorTonelada_; }

    // The register's before-post of its list: the save checks, then what the save writes.
    void Q_FretesBeforePost();
    // The notes of the bill read again.
    void AbreNotas();

    // Handlers of the boxes (their exits and entries) and buttons.
    void RemetenteExit();
    void DestinatarioExit();
    void ConsignatarioExit();
    void PropriedadeRemetenteExit();
    void PropriedadeDestinatarioExit();
    void VeiculoExit();
    void UfPlacaExit();
    void CidadePlacaExit();
    void ColetaExit();
    void EntregaExit();
    void MotoristaExit();
    void TransportadoraExit();
    void NaturezaExit();
    void PrecoFreteEnter();
    void PrecoFreteExit();
    void ValorFreteEnter();
    void Calcula_Total();
    void AliquotaExit();
    void SituacaoTributariaExit();
    void EmissaoExit();
    void Frete_Natureza_Operacao();
    void HabilitaBotoesVeiculo();
    void ObservacaoPadraoClick();
    void ConservacaoClick();
    void IncluiNotaClick();
    void AlteraNotaClick();
    void ExcluiNotaClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pesquisa {
        QPushButton* botao;
        platform::DataAware* caixa;
        std::function<void()> abre;
    };
    platform::Connection& banco() const;
    QVariant valor(const char* campo) const;
    // A field of the bill set, when the bill is being edited (a bill only shown is not changed).
    void define(const char* campo, const QVariant& v);
    bool editando() const;
    bool novo() const;
    void pesquisa(platform::DataAware* caixa, const QString& sql, const platform::Params& parametros, int coluna,
                  int operador, int colunaPadrao);
    void escolhido(platform::DataAware* caixa, const QVariant& resultado);
    void cidade(const char* campo, const char* descricao, const char* uf);
    void focaCampo(Pagina pagina, const QString& campo);
    void mostraPropriedades();
    // The numbering of a new bill: the rule's choice run.
    QVariant ProximoNumero();

    TF_Fretes_CTRC* registro_;
    TF_Frete_CTRC_Nota* nota_ = nullptr;
    std::vector<Pesquisa> pesquisas_;
    double valorTonelada_ = 0;
    QVariant precoNaEntrada_;
    QVariant naturezaNoShow_;
    bool primeiraVezPreco_ = true;
};

} // namespace tulva::integrations::freight
