#pragma once

#include "boleto/RegrasBanco.h"

namespace tulva::boleto {

// The rules of each bank, one class per bank and one file per class (TgbBanco001.cpp ...).
// Banks whose collection files this system does not write refuse them with a message naming the
// bank (the base class) or decline them quietly (returning false), as each bank's class says.

class TgbBanco001 final : public RegrasBanco {
public:
    TgbBanco001() : RegrasBanco("001") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco004 final : public RegrasBanco {
public:
    TgbBanco004() : RegrasBanco("004") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco021 final : public RegrasBanco {
public:
    TgbBanco021() : RegrasBanco("021") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco033 final : public RegrasBanco {
public:
    TgbBanco033() : RegrasBanco("033") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco094 final : public RegrasBanco {
public:
    TgbBanco094() : RegrasBanco("094") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

// Bank 104 writes and reads both layouts (Arquivos104.cpp): the remittance by the component's
// LayoutArquivo, the return by the length of its first record.
class TgbBanco104 final : public RegrasBanco {
public:
    TgbBanco104() : RegrasBanco("104") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;

private:
    bool GerarRemessaCNAB240(TgbCobranca& ACobranca, QStringList& Remessa) const;
    bool GerarRemessaCNAB400(TgbCobranca& ACobranca, QStringList& Remessa) const;
    bool LerRetornoCNAB240(TgbCobranca& ACobranca, const QStringList& Retorno) const;
    bool LerRetornoCNAB400(TgbCobranca& ACobranca, const QStringList& Retorno) const;
};

// Bank 246 takes the same number, barcode and boleto rules (TgbBanco246 below).
class TgbBanco212 : public RegrasBanco {
public:
    TgbBanco212() : RegrasBanco("212") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;

protected:
    explicit TgbBanco212(const char* codigo) : RegrasBanco(codigo) {}
};

class TgbBanco224 final : public RegrasBanco {
public:
    TgbBanco224() : RegrasBanco("224") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco237 final : public RegrasBanco {
public:
    TgbBanco237() : RegrasBanco("237") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco246 final : public TgbBanco212 {
public:
    TgbBanco246() : TgbBanco212("246") {}
    QString GetNomeBanco() const override;
};

class TgbBanco275 final : public RegrasBanco {
public:
    TgbBanco275() : RegrasBanco("275") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco329 final : public RegrasBanco {
public:
    TgbBanco329() : RegrasBanco("329") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco341 final : public RegrasBanco {
public:
    TgbBanco341() : RegrasBanco("341") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    // The CNAB 400 remittance and return (Cnab400Banco341.h), shared with bank 653.
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco347 final : public RegrasBanco {
public:
    TgbBanco347() : RegrasBanco("347") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco356 final : public RegrasBanco {
public:
    TgbBanco356() : RegrasBanco("356") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco399 final : public RegrasBanco {
public:
    TgbBanco399() : RegrasBanco("399") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco409 final : public RegrasBanco {
public:
    TgbBanco409() : RegrasBanco("409") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco422 final : public RegrasBanco {
public:
    TgbBanco422() : RegrasBanco("422") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco453 final : public RegrasBanco {
public:
    TgbBanco453() : RegrasBanco("453") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco457 final : public RegrasBanco {
public:
    TgbBanco457() : RegrasBanco("457") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco479 final : public RegrasBanco {
public:
    TgbBanco479() : RegrasBanco("479") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco604 final : public RegrasBanco {
public:
    TgbBanco604() : RegrasBanco("604") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco643 final : public RegrasBanco {
public:
    TgbBanco643() : RegrasBanco("643") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco653 final : public RegrasBanco {
public:
    TgbBanco653() : RegrasBanco("653") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    // The CNAB 400 remittance and return (Cnab400Banco341.h) of bank 341, with this bank's code and name.
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco707 final : public RegrasBanco {
public:
    TgbBanco707() : RegrasBanco("707") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco745 final : public RegrasBanco {
public:
    TgbBanco745() : RegrasBanco("745") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
};

class TgbBanco748 final : public RegrasBanco {
public:
    TgbBanco748() : RegrasBanco("748") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

class TgbBanco756 final : public RegrasBanco {
public:
    TgbBanco756() : RegrasBanco("756") {}
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;
};

} // namespace tulva::boleto
