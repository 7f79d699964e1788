// The parties and places of a load: typed setters over the catalogue's values.
#include "tms_client/Partes.h"

#include "tms_client/Contrato.h"

namespace tulva::tms {

using detail::TipoDe;

namespace {

// Turns the constructors' reference into the pointer that detail::Confere takes and valor_ keeps.
// Callers in this file pass a reference, so no accessor here can be built over a null value. The
// inner call must stay qualified with detail::, as the bare name finds this function first.
soap::Value* Confere(soap::Value& valor, const char16_t* chave, const char16_t* nome) { return detail::Confere(&valor, chave, nome); }

} // namespace

// The namespace and the name are given twice for each contract, here and in the constructor.
// Change both together, or Tipo() describes one contract while the constructor accepts another.
const soap::Type& Localidade::Tipo() { return TipoDe(u"Dominio.ObjetosDeValor", u"Localidade"); }
// The check runs while valor_ is being initialised, so a value of the wrong contract raises before
// any setter can write to it. Only the pointer is kept: copies of an accessor write to the same
// value.
Localidade::Localidade(soap::Value& valor) : valor_(Confere(valor, u"Dominio.ObjetosDeValor", u"Localidade")) {}

// Like the other setters here it returns the accessor itself, so calls can be chained. The element
// is named by a string, so the compiler does not notice a misspelt one.
Localidade& Localidade::setDescricao(const QString& municipio)
{
    valor_->setText(u"Descricao", municipio);
    return *this;
}
// The IBGE code of a municipality has seven digits, for example 3550308 for São Paulo, which fits
// a qint32 and has no leading zero to lose.
Localidade& Localidade::setIBGE(qint32 codigoMunicipio)
{
    valor_->setInt(u"IBGE", codigoMunicipio);
    return *this;
}

const soap::Type& Endereco::Tipo() { return TipoDe(u"Embarcador.Localidade", u"Endereco"); }
// Here Localidade is part of the namespace, Embarcador.Localidade; the contract Localidade of the
// class above belongs to Dominio.ObjetosDeValor.
Endereco::Endereco(soap::Value& valor) : valor_(Confere(valor, u"Embarcador.Localidade", u"Endereco")) {}

Endereco& Endereco::setBairro(const QString& bairro)
{
    valor_->setText(u"Bairro", bairro);
    return *this;
}
// The CEP stays text because it can start with a zero: 01310100 kept as a number would become
// 1310100. The text is passed on as given, with no change of punctuation or length.
Endereco& Endereco::setCEP(const QString& cep)
{
    valor_->setText(u"CEP", cep);
    return *this;
}
// The element is called Cidade but its contract is Localidade, and the Localidade constructor
// checks that on the new value. Call it once per address and fill the accessor it returns: a
// second call puts a new city in place of the first, and what was set on the first is not carried
// over.
Localidade Endereco::novaCidade() { return Localidade(valor_->newContract(u"Cidade")); }
Endereco& Endereco::setInscricaoEstadual(const QString& inscricao)
{
    valor_->setText(u"InscricaoEstadual", inscricao);
    return *this;
}
Endereco& Endereco::setLogradouro(const QString& logradouro)
{
    valor_->setText(u"Logradouro", logradouro);
    return *this;
}
// Text, so that a house number such as 120A or S/N can be sent.
Endereco& Endereco::setNumero(const QString& numero)
{
    valor_->setText(u"Numero", numero);
    return *this;
}

const soap::Type& Pessoa::Tipo() { return TipoDe(u"Embarcador.Pessoas", u"Pessoa"); }
// Pessoa serves both the addressee and the shipper; which of them it is depends on the value
// passed in, as nothing in the accessor records the role.
Pessoa::Pessoa(soap::Value& valor) : valor_(Confere(valor, u"Embarcador.Pessoas", u"Pessoa")) {}

Pessoa& Pessoa::setAtualizarEnderecoPessoa(bool atualizar)
{
    valor_->setBoolean(u"AtualizarEnderecoPessoa", atualizar);
    return *this;
}
// One element takes either document, a CPF of 11 digits or a CNPJ of 14, as text so that leading
// zeros survive. TipoPessoa is not derived from the length: the caller sets it with setTipoPessoa.
Pessoa& Pessoa::setCPFCNPJ(const QString& documento)
{
    valor_->setText(u"CPFCNPJ", documento);
    return *this;
}
Pessoa& Pessoa::setClienteExterior(bool exterior)
{
    valor_->setBoolean(u"ClienteExterior", exterior);
    return *this;
}
Pessoa& Pessoa::setCodigoAtividade(qint32 codigo)
{
    valor_->setInt(u"CodigoAtividade", codigo);
    return *this;
}
// A party is filled from the outside in: this creates the address inside the person, then
// novaCidade() on the result creates the city inside the address. The Endereco returned writes
// straight into this person's value, so there is nothing to assign back.
Endereco Pessoa::novoEndereco() { return Endereco(valor_->newContract(u"Endereco")); }
Pessoa& Pessoa::setNomeFantasia(const QString& nome)
{
    valor_->setText(u"NomeFantasia", nome);
    return *this;
}
Pessoa& Pessoa::setNumeroCartaoCIOT(const QString& cartao)
{
    valor_->setText(u"NumeroCartaoCIOT", cartao);
    return *this;
}
Pessoa& Pessoa::setRGIE(const QString& rgie)
{
    valor_->setText(u"RGIE", rgie);
    return *this;
}
Pessoa& Pessoa::setRazaoSocial(const QString& razao)
{
    valor_->setText(u"RazaoSocial", razao);
    return *this;
}
// A two-way choice: Juridica is sent as Juridica and any other value as Fisica. An enumerator
// added to TipoPessoa needs its own case here, or it goes out as Fisica.
Pessoa& Pessoa::setTipoPessoa(TipoPessoa tipo)
{
    // By name, so that a catalogue whose TipoPessoa lacked the value refuses it.
    valor_->setEnum(u"TipoPessoa", tipo == TipoPessoa::Juridica ? u"Juridica" : u"Fisica");
    return *this;
}

const soap::Type& Empresa::Tipo() { return TipoDe(u"Embarcador.Pessoas", u"Empresa"); }
// The namespace is what tells this Empresa from the one in Dominio.ObjetosDeValor, so a value of
// that other contract is refused although its name is the same.
Empresa::Empresa(soap::Value& valor) : valor_(Confere(valor, u"Embarcador.Pessoas", u"Empresa")) {}

// Text for the same reason as CPFCNPJ: a CNPJ can start with zeros.
Empresa& Empresa::setCNPJ(const QString& cnpj)
{
    valor_->setText(u"CNPJ", cnpj);
    return *this;
}
// Uses the same Endereco accessor as Pessoa, which works only while the Endereco element of both
// contracts has the type Endereco of Embarcador.Localidade; with another type the accessor's
// constructor raises.
Endereco Empresa::novoEndereco() { return Endereco(valor_->newContract(u"Endereco")); }
Empresa& Empresa::setLiberacaoParaPagamentoAutomatico(bool liberada)
{
    valor_->setBoolean(u"LiberacaoParaPagamentoAutomatico", liberada);
    return *this;
}
Empresa& Empresa::setNomeFantasia(const QString& nome)
{
    valor_->setText(u"NomeFantasia", nome);
    return *this;
}
Empresa& Empresa::setRNTRC(const QString& rntrc)
{
    valor_->setText(u"RNTRC", rntrc);
    return *this;
}
Empresa& Empresa::setRazaoSocial(const QString& razao)
{
    valor_->setText(u"RazaoSocial", razao);
    return *this;
}

const soap::Type& Filial::Tipo() { return TipoDe(u"Embarcador.Filial", u"Filial"); }
// The last part of the namespace and the contract share the name Filial; the first string is the
// namespace, the second the contract.
Filial::Filial(soap::Value& valor) : valor_(Confere(valor, u"Embarcador.Filial", u"Filial")) {}

Filial& Filial::setCodigoIntegracao(const QString& codigo)
{
    valor_->setText(u"CodigoIntegracao", codigo);
    return *this;
}

} // namespace tulva::tms
