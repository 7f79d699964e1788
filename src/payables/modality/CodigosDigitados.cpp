// The bill codes typed on the modality pages: the boleto code edits and the utility and tax bill blocks.
#include "payables/modality/CodigosDigitados.h"

#include "boleto/CodigoDigitado.h"

#include <QStringList>

namespace tulva::payables::modality {

namespace {

QString s(const char* texto) { return QString::fromUtf8(texto); }

DecisaoCodigoBoleto recusa(const QString& mensagem)
{
    DecisaoCodigoBoleto d;
    d.mensagem = mensagem;
    return d;
}

} // namespace

const std::vector<MembroCodigoBoleto>& MembrosCodigoBoleto()
{
    static const std::vector<MembroCodigoBoleto> membros = {
        {1, false, "TabBrasil", "TabDupBancariaBB", "edtCodBarBB", "rgTipoLayoutBB", "30, 31", false, nullptr},
        {33, false, "TabSantander", "TabDupBancariaSantander", "edtCodBarSantander", "rgTipoLayoutSantander", "11, 30, 31", false, nullptr},
        {41, false, "tabBanrisul", "tabBanrisulTT", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "30, 31", true, "edtBanrisulBancoFornecedorTT"},
        {237, false, "TabBradesco", "TabSheet_terceiro", "ed_Codigo_Barra", "rg_Linha_Barra", "31", false, nullptr},
        {237, true, "TabBradescoCNAB240", "TabDupBancariaBradesco", "edtCodBarBradesco", "rgTipoLayoutBradesco", "19, 30, 31", false, nullptr},
        {341, false, "TabItau", "TabDupBancariaItau", "edtCodBarItau", "rgTipoLayoutItau", "13, 19, 28, 30, 31", false, nullptr},
        {356, false, "TabReal", "TabDupBancariaReal", "edtCodBarReal", "rgTipoLayoutReal", "30, 31", false, nullptr},
        {399, false, "TabHSBC", "TabSheet2", "edtCodBarHSBC", "rgTipoLayoutHSBC", "31", false, nullptr},
        {409, false, "TabUnibanco", "TabDupBancariaUnb", "edtCodBarUnb", "rgTipoLayoutUnb", "30, 31", false, nullptr},
        {422, false, "tabSafra", "tabSafraTitulo", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "CAB, COB", true, "edtSafraBancoFornecedorTT"},
        {637, false, "tabSofisa", "tabSofisaTT", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "30, 31", true, "edtSofisaBancoFornecedorTT"},
        {745, false, "TabCitibank", "TabDupBancariaCtb", "edtCodBarCtb", "rgTipoLayoutCtb", "081", false, nullptr},
        {756, false, "TbSSicoob", "TbSDupBancariaSicoob", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "30, 31", true, "DBEdtCodBancoFornSicoob"},
    };
    return membros;
}

const MembroCodigoBoleto* MembroCodigoBoletoDoEdit(const QString& edit)
{
    for (const MembroCodigoBoleto& m : MembrosCodigoBoleto())
        if (edit == QLatin1String(m.edit)) return &m;
    return nullptr;
}

bool ModalidadeConferida(const MembroCodigoBoleto& membro, const QString& modalidade)
{
    const QString lista = s(membro.modalidades);
    // "Contained in" is a search inside the list's text, so "3" is found in "30, 31" as the users
    // of those pages have always had it; an empty code is found nowhere.
    if (membro.contido) return !modalidade.isEmpty() && lista.contains(modalidade);
    return lista.split(QStringLiteral(", ")).contains(modalidade);
}

QString RecusaCodigoBoleto(const QString& texto, bool linhaDigitavel)
{
    if (linhaDigitavel) {
        switch (boleto::ConfereLinhaDigitavel(texto)) {
        case boleto::RecusaCodigo::Nenhuma: return {};
        case boleto::RecusaCodigo::Quantidade: return s(kMsgQuantidadeLinha);
        case boleto::RecusaCodigo::Digito: return s(kMsgLinhaIncorreta);
        }
    }
    switch (boleto::ConfereCodigoBarras(texto)) {
    case boleto::RecusaCodigo::Nenhuma: return {};
    case boleto::RecusaCodigo::Quantidade: return s(kMsgQuantidadeCodigo);
    case boleto::RecusaCodigo::Digito: break;
    }
    return s(kMsgCodigoIncorreto);
}

DecisaoCodigoBoleto EnterCodigoBoleto(const MembroCodigoBoleto& membro, const QString& texto,
                                      const QString& modalidade, bool linhaDigitavel)
{
    const QString lido = membro.banco == 745 ? texto.trimmed() : texto;
    if (lido.isEmpty() || lido == u"!") return {};
    if (ModalidadeConferida(membro, modalidade)) {
        const QString mensagem = RecusaCodigoBoleto(texto, linhaDigitavel);
        if (!mensagem.isEmpty()) return recusa(mensagem);
    }
    DecisaoCodigoBoleto d;
    d.corta = true;
    return d;
}

DecisaoCodigoBoleto SaiCodigoBoleto(const MembroCodigoBoleto& membro, const QString& texto, const QString& modalidade,
                                    bool linhaDigitavel, const QString& bancoFornecedor)
{
    if (membro.bancoFornecedor && bancoFornecedor.trimmed().isEmpty() && !texto.trimmed().isEmpty()) {
        DecisaoCodigoBoleto d = recusa(s(kMsgInformeBancoFornecedor));
        d.caixaAdvertencia = true;
        d.focoBancoFornecedor = true;
        return d;
    }
    std::vector<Escrita> escritas;
    if (ModalidadeConferida(membro, modalidade) && !texto.isEmpty()) {
        const QString mensagem = RecusaCodigoBoleto(texto, linhaDigitavel);
        if (!mensagem.isEmpty()) return recusa(mensagem);
        // The Santander page keeps the barcode itself, a typed line converted.
        if (membro.banco == 33)
            escritas.push_back({QStringLiteral("CODIGO_BARRA_BOLETO"),
                                linhaDigitavel ? boleto::LinhaDigitavelParaCodBarra(texto) : texto});
    }
    DecisaoCodigoBoleto d;
    if (linhaDigitavel) d = EnterCodigoBoleto(membro, texto, modalidade, linhaDigitavel);
    d.escritas = std::move(escritas);
    return d;
}

const std::vector<MembroContaTributo>& MembrosContaTributo()
{
    static const std::vector<MembroContaTributo> membros = {
        {33, "TabSantander", "TabContasTributosComCodigoBarrasSantander", "edtCodBarraSantanderCtaTriComCodigoBarra",
         {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
          "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
         "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra",
         "rgTipoLayoutSantanderCtaTriComCodigoBarra", false, true},
        {41, "tabBanrisul", "tabBanrisulContasTributosComCodigoBarras", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
         {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
          "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
         "RdGTipoLayoutTributosBanrisul", true, false},
        {237, "TabBradescoCNAB240", "TabContasTributosComCodigoBarras", "edtCodBarraBradescoCtaTriComCodigoBarra",
         {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
          "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
         "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
         "rgTipoLayoutBradescoCtaTriComCodigoBarra", false, false},
        {637, "tabSofisa", "tabSofisaContasTributosComCodigoBarras", "EdtCodBarraSofisaCtaTriComCodigoBarra",
         {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
          "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
         "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
         "RdGTipoLayoutTributosSofisa", true, false},
        {756, "TbSSicoob", "TbSContasTributosComCodigoBarrasSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
         {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
          "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
         "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra",
         "RdGTipoLayoutTributosSicoob", false, false},
    };
    return membros;
}

const MembroContaTributo* MembroContaTributoDoBanco(int banco)
{
    for (const MembroContaTributo& m : MembrosContaTributo())
        if (m.banco == banco) return &m;
    return nullptr;
}

EstadoContaTributo LayoutContasTributos(const QString& modo, const QString& codigoBarra, const QDate& emissao)
{
    EstadoContaTributo e;
    const bool codigoDigitado = modo == u"B";
    e.codigoSomenteLeitura = !codigoDigitado;
    e.blocosSomenteLeitura = codigoDigitado;
    e.vencimentoSomenteLeitura = boleto::CodBarPossuiVencimento(codigoBarra, emissao);
    return e;
}

DecisaoContaTributo SaiCodigoContaTributo(const MembroContaTributo& membro, const QString& codigo,
                                          const QDate& emissao)
{
    DecisaoContaTributo d;
    if (codigo.isEmpty()) return d;
    const boleto::TCodBarFEBRABAN lido = boleto::DecompoeCodBarFEBRABAN(codigo, emissao);
    if (lido.Recusa != boleto::RecusaCodigo::Nenhuma) {
        d.mensagem = s(lido.Recusa == boleto::RecusaCodigo::Quantidade ? kMsgQuantidadeCodigo : kMsgDigitoNaoConfere);
        d.foco = DecisaoContaTributo::Foco::Codigo;
        return d;
    }
    if (lido.DataVencimento.isValid()) d.escritas.push_back({QStringLiteral("DATA_VENCIMENTO_BOLETO"), lido.DataVencimento});
    const QString blocos[] = {lido.linhaDigitavelBloco1, lido.linhaDigitavelBloco2, lido.linhaDigitavelBloco3,
                              lido.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i)
        d.escritas.push_back({QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1), blocos[i]});
    d.escritas.push_back({QStringLiteral("LINHA_DIGITAVEL_BOLETO"), lido.LinhaDigitavel()});
    d.escritas.push_back({QStringLiteral("VALOR"), lido.Valor.toDouble()});
    if (membro.valorDocumento) d.escritas.push_back({QStringLiteral("VALOR_DOCUMENTO"), lido.Valor.toDouble()});
    d.travaVencimento = lido.DataVencimento.isValid();
    return d;
}

DecisaoContaTributo SaiBlocoContaTributo(const MembroContaTributo& membro, bool linhaDigitavel, int indice,
                                         const std::array<QString, 4>& blocos, const QDate& emissao)
{
    using Foco = DecisaoContaTributo::Foco;
    DecisaoContaTributo d;
    const QString& bloco = blocos[size_t(indice)];
    if (!linhaDigitavel || bloco.isEmpty()) return d;
    if (bloco.size() != 12) {
        d.mensagem = s(kMsgBloco12);
        d.aviso = true;
        d.foco = Foco::Remetente;
        return d;
    }
    if (blocos[0].size() < 12) {
        d.mensagem = s(kMsgBloco1Antes);
        d.aviso = true;
        d.foco = membro.focoNoCodigo ? Foco::Codigo : Foco::Remetente;
        return d;
    }
    const int modulo = boleto::ModuloFEBRABAN(blocos[0]);
    if (boleto::ConfereBlocoFEBRABAN(bloco, modulo) != boleto::RecusaCodigo::Nenhuma) {
        d.mensagem = s(kMsgDigitoBloco);
        d.foco = membro.focoNoCodigo ? Foco::Bloco1 : Foco::Remetente;
        return d;
    }
    if ((blocos[0] + blocos[1] + blocos[2] + blocos[3]).size() != 48) return d;
    // Every block is checked as the rebuilt barcode is, so one slip in a block not left yet is
    // caught here too, before anything is written.
    for (const QString& b : blocos) {
        if (boleto::ConfereBlocoFEBRABAN(b, modulo) != boleto::RecusaCodigo::Nenhuma) {
            d.mensagem = s(kMsgDigitoBloco);
            d.foco = membro.focoNoCodigo ? Foco::Bloco1 : Foco::Remetente;
            return d;
        }
    }
    const QString codigo = blocos[0].left(11) + blocos[1].left(11) + blocos[2].left(11) + blocos[3].left(11);
    d = SaiCodigoContaTributo(membro, codigo, emissao);
    if (!d.mensagem.isEmpty()) {
        d.foco = Foco::Remetente;  // the block edit keeps the focus; the barcode is not written
        return d;
    }
    d.escritas.insert(d.escritas.begin(), Escrita{QStringLiteral("CODIGO_BARRA_BOLETO"), codigo});
    return d;
}

} // namespace tulva::payables::modality
