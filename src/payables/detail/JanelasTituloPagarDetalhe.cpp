// The entry-note detail's payables windows over the hidden payables list and its detail.
#include "payables/detail/JanelasTituloPagarDetalhe.h"

#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

JanelasTituloPagarDetalhe::JanelasTituloPagarDetalhe()
{
    if (!titles::Fabricas().detalhe) RegistraJanelaDetalhe();
    lista_ = std::make_unique<titles::TF_Titulo_Pagar>();
}

JanelasTituloPagarDetalhe::~JanelasTituloPagarDetalhe() = default;

TF_Titulo_Pagar_Detalhe& JanelasTituloPagarDetalhe::detalhe() const
{
    auto* d = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(lista_->F_Titulo_Pagar_Detalhe);
    if (!d) throw platform::Error(u"Janela de detalhe do título a pagar indisponível"_s);
    return *d;
}

bool JanelasTituloPagarDetalhe::AbreNoTitulo(double chave) { return lista_->AbreNoTitulo(chave); }

double JanelasTituloPagarDetalhe::InsereTitulo(const std::vector<std::pair<QString, QVariant>>& preparado, bool notaFechada,
                                               const QString& flag, const QString& dataVencimento)
{
    TF_Titulo_Pagar_Detalhe& d = detalhe();
    const double novo = lista_->SequenciaNovoVencimento();
    platform::Query& q = *lista_->Q_TituloPagar;
    for (const auto& [coluna, valor] : preparado) q.field(coluna).setValue(valor);
    d.AtivaOuDesativa = true;
    d.v_nota_entrada_fechado = notaFechada;
    // The note's operation holds for this showing only.
    d.OperacaoNota = {flag, dataVencimento};
    d.AbertoPelaNota = true;
    struct Esquece {
        TF_Titulo_Pagar_Detalhe& d;
        ~Esquece()
        {
            d.OperacaoNota = {};
            d.AbertoPelaNota = false;
        }
    } esquece{d};
    // The row is already being inserted: the detail shows it as it is.
    d.AlteraRegistro(q);
    // Saved means stored under the new key; a title given up leaves nothing to take for it.
    const bool gravado = !platform::isNull(q.database()->connection().scalar(
        u"SELECT 1 FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :chave"_s, {{u"chave"_s, novo}}));
    return gravado ? novo : 0;
}

double JanelasTituloPagarDetalhe::GravaTitulo(const std::vector<std::pair<QString, QVariant>>& preparado)
{
    TF_Titulo_Pagar_Detalhe& d = detalhe();
    const double novo = lista_->SequenciaNovoVencimento();
    platform::Query& q = *lista_->Q_TituloPagar;
    for (const auto& [coluna, valor] : preparado) q.field(coluna).setValue(valor);
    d.AtivaOuDesativa = true;
    d.AbertoPelaNota = true;
    struct Esquece {
        TF_Titulo_Pagar_Detalhe& d;
        ~Esquece() { d.AbertoPelaNota = false; }
    } esquece{d};
    d.GravaSemJanela();
    return novo;
}

bool JanelasTituloPagarDetalhe::AlteraTitulo(double chave, bool notaFechada)
{
    if (!lista_->AbreNoTitulo(chave)) return false;
    TF_Titulo_Pagar_Detalhe& d = detalhe();
    d.v_nota_entrada_fechado = notaFechada;
    // Opened by the note: "&Novo" and the origin group locked for this showing only.
    d.AbertoPelaNota = true;
    struct Esquece {
        TF_Titulo_Pagar_Detalhe& d;
        ~Esquece() { d.AbertoPelaNota = false; }
    } esquece{d};
    lista_->B_AlteraClick();
    return true;
}

bool JanelasTituloPagarDetalhe::ExcluiTitulo(double chave)
{
    if (!lista_->AbreNoTitulo(chave)) return false;
    lista_->ExcluiTituloDaNota();
    return true;
}

bool JanelasTituloPagarDetalhe::NaoGravou() const { return detalhe().nao_gravou; }

} // namespace tulva::payables::detail
